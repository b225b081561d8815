#include "services/monetisation/shop/OpenButtons.h"

#include "framework/core/screens/MenuManager.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "services/monetisation/time_rewards/TimeRewardController.h"

namespace {

void openOnClick(const engine::Component& i_Opener, const char* i_Screen)
{
    i_Opener.GetInChildren<sdk::ExtendedButton>()->Setup(
        [i_Screen] { sdk::MenuManager::Instance()->OpenMenuScreen(i_Screen); });
}

}  // namespace

void OpenShopButton::EnableHook()
{
    openOnClick(*this, "Screen_ShopIAP");
    if (m_CheckCoroutine)
        StopRoutine(m_CheckCoroutine);
    m_CheckCoroutine = StartRoutine(checkTimeReward());
}

engine::Routine OpenShopButton::checkTimeReward()
{
    for (;;) {
        m_ExclamationMark->SetActive(TimeRewardController::IsRewardWaiting());
        co_await engine::Seconds(1);
    }
}

void OpenOffersButton::EnableHook()
{
    openOnClick(*this, "Screen_OffersIAP");
}
