#include "services/monetisation/shop/ShopScreens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "framework/core/utils/HierarchyExtensions.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "services/monetisation/purchases/iAPManager.h"

void StoreFrontScreen::SetRefs()
{
    MenuScreenBase::SetRefs();
    m_CloseButton = sdk::FindDeepChild<sdk::ExtendedButton>(Owner(), "Close Button");
}

void StoreFrontScreen::EnableHook()
{
    m_CloseButton->Setup({this, [this] { FadeOut(); }});
    // It opens at its top, where the free rewards that the shop button's mark points to are.
    if (auto* shelves = GetInChildren<engine::ScrollView>())
        shelves->SetOffset(0);
}

void StoreFrontScreen::FadeOut()
{
    m_CanvasGroup->SetInteractable(false);
    CloseAnim();
}

void Screen_EpicOfferIAP::EnableHook()
{
    StoreFrontScreen::EnableHook();
    sdk::iAPManager::OnEpicOfferPurchased.Add(this, &Screen_EpicOfferIAP::FadeOut);
}

void Screen_EpicOfferIAP::DisableHook()
{
    sdk::iAPManager::OnEpicOfferPurchased.Remove(this, &Screen_EpicOfferIAP::FadeOut);
}
