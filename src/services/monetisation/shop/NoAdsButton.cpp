#include "services/monetisation/shop/NoAdsButton.h"

#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "services/monetisation/purchases/iAPManager.h"

bool NoAdsButton::IsNoAdsPurchased()
{
    return sdk::StorageManager::Instance()->RemovedAds();
}

void NoAdsButton::SetIsNoAdsPurchased(bool i_Value)
{
    sdk::StorageManager::Instance()->RemovedAds.Set(i_Value);
}

void NoAdsButton::ValidateHook()
{
    m_Button = GetInChildren<sdk::ExtendedButton>();
    if (!m_Root)
        m_Root = Owner()->Child(0);
}

void NoAdsButton::EnableHook()
{
    m_Button->Setup({this, &NoAdsButton::onClick});
    sdk::iAPManager::OnRemoveAdsPurchased.Add(this, &NoAdsButton::onRemoveAdsPurchased);
    refresh();
}

void NoAdsButton::DisableHook()
{
    sdk::iAPManager::OnRemoveAdsPurchased.Remove(this, &NoAdsButton::onRemoveAdsPurchased);
}

void NoAdsButton::onClick()
{
    if (!IsNoAdsPurchased())
        sdk::iAPManager::Instance()->InitiatePurchase(eTypeIAP::NoAdsSimple);
}

void NoAdsButton::onRemoveAdsPurchased()
{
    SetIsNoAdsPurchased(true);
    refresh();
}

void NoAdsButton::refresh()
{
    m_Root->SetActive(!IsNoAdsPurchased());
}
