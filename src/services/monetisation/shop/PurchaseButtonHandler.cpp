#include "services/monetisation/shop/PurchaseButtonHandler.h"

#include "engine/ui/Text.h"
#include "framework/core/utils/HierarchyExtensions.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "services/monetisation/purchases/iAPManager.h"

void PurchaseButtonHandler::ValidateHook()
{
    m_PriceText = sdk::FindDeepChild<engine::Text>(Owner(), "Price");
    m_Button = GetInChildren<sdk::ExtendedButton>();
}

void PurchaseButtonHandler::CreateHook()
{
    m_Product = sdk::iAPManager::GetProduct(m_TypeIAP);
    if (m_Product)
        SetPriceText(m_Product->Metadata.PriceText);
    if (m_SoldLabel)
        m_SoldLabel->SetActive(false);
}

void PurchaseButtonHandler::EnableHook()
{
    sdk::iAPManager::OnPurchaseSuccess.Add(this, &PurchaseButtonHandler::onPurchaseSuccess);
    if (m_IsProductPurchased)
        return;
    wireButton();
    if (m_Product && m_Product->HasReceipt())
        OnPurchased(true);
}

void PurchaseButtonHandler::DisableHook()
{
    sdk::iAPManager::OnPurchaseSuccess.Remove(this, &PurchaseButtonHandler::onPurchaseSuccess);
}

void PurchaseButtonHandler::SetPriceText(std::string_view i_Text)
{
    m_PriceText->SetText(i_Text);
}

void PurchaseButtonHandler::wireButton()
{
    m_Button->Setup({this, &PurchaseButtonHandler::OnButtonClick});
}

void PurchaseButtonHandler::OnButtonClick()
{
    sdk::iAPManager::Instance()->InitiatePurchase(m_TypeIAP);
}

void PurchaseButtonHandler::onPurchaseSuccess(const platform::Product& i_Product, bool i_IsRestore)
{
    if (&i_Product == m_Product)
        OnPurchased(i_IsRestore);
}

void PurchaseButtonHandler::OnPurchased(bool)
{
    m_IsProductPurchased = m_Product->Definition.Type != platform::eProductType::Consumable;
    if (m_OnPurchaseType == eOnPurchaseType::Hide) {
        Owner()->SetActive(false);
    } else if (m_OnPurchaseType == eOnPurchaseType::ShowSoldLabel) {
        if (m_SoldLabel)
            m_SoldLabel->SetActive(true);
        m_Button->SetInteractable(false);
    }
}
