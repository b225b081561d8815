#include "services/monetisation/skins/PurchaseSkinButtonHandler.h"

#include "engine/ui/Text.h"
#include "framework/core/screens/MenuManager.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "services/monetisation/purchases/iAPManager.h"
#include "services/monetisation/skins/Skins.h"

void PurchaseSkinButtonHandler::CreateHook()
{
    PurchaseButtonHandler::CreateHook();
    m_ActiveSkinIndicator->SetActive(false);
    m_ActivePanel->SetActive(false);
}

void PurchaseSkinButtonHandler::EnableHook()
{
    PurchaseButtonHandler::EnableHook();
    wireButton();  // A skin that is owned must still be chosen.
    sdk::iAPManager::OnEpicOfferPurchased.Add(this, &PurchaseSkinButtonHandler::onEpicOfferPurchased);
    OnSkinSelected.Add(this, &PurchaseSkinButtonHandler::onSkinSelected);
    const int worn = sdk::StorageManager::Instance()->ActivePlayerSkin();
    if (worn == SkinId(m_SkinType))
        select();
    onSkinSelected(worn);
}

void PurchaseSkinButtonHandler::DisableHook()
{
    PurchaseButtonHandler::DisableHook();
    sdk::iAPManager::OnEpicOfferPurchased.Remove(this, &PurchaseSkinButtonHandler::onEpicOfferPurchased);
    OnSkinSelected.Remove(this, &PurchaseSkinButtonHandler::onSkinSelected);
}

void PurchaseSkinButtonHandler::OnButtonClick()
{
    if (IsSkinPurchased(m_SkinType))
        select();
    else if (m_SkinType == eSkinType::Boss)
        sdk::MenuManager::Instance()->OpenMenuScreen("Screen_EpicOfferIAP");
    else
        PurchaseButtonHandler::OnButtonClick();
}

void PurchaseSkinButtonHandler::OnPurchased(bool i_IsRestore)
{
    PurchaseButtonHandler::OnPurchased(false);
    // Finding an old receipt, as the shop opens, must not undo the player's choice.
    if (i_IsRestore)
        onSkinSelected(sdk::StorageManager::Instance()->ActivePlayerSkin());
    else
        select();
}

void PurchaseSkinButtonHandler::select() const
{
    OnSkinSelected(SkinId(m_SkinType));
}

void PurchaseSkinButtonHandler::onSkinSelected(int i_SkinId)
{
    const bool isOwned = IsSkinPurchased(m_SkinType);
    const bool isWorn = isOwned && i_SkinId == SkinId(m_SkinType);
    m_ActiveSkinIndicator->SetActive(isWorn);
    m_ActivePanel->SetActive(isWorn);
    m_PriceText->Owner()->SetActive(isWorn || !isOwned);
    m_PricePlate->SetActive(isWorn || !isOwned);
    if (isWorn)
        SetPriceText("SELECTED");
    refreshBossLook();
}

void PurchaseSkinButtonHandler::onEpicOfferPurchased()
{
    if (m_SkinType == eSkinType::Boss)
        select();
}

void PurchaseSkinButtonHandler::refreshBossLook()
{
    if (m_SkinType != eSkinType::Boss || !IsSkinPurchased(m_SkinType))
        return;
    m_PriceText->Owner()->SetLocalScale(engine::c_ONE);
    m_SkinName->SetAnchoredPosition({0, m_SkinName->AnchoredPosition().y});
    m_PurchaseOfferIndicator->SetActive(false);
}
