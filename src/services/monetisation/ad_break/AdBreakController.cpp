#include "services/monetisation/ad_break/AdBreakController.h"

#include "framework/core/screens/MenuManager.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"
#include "services/monetisation/ads/AdsManager.h"

using namespace sdk;

void AdBreakController::EnableHook()
{
    AdsManager::InterstitialEventsGlobal->CloseEvent.Add(this, &AdBreakController::onInterstitialClosed);
    AdsManager::RewardVideoEventsGlobal->CloseEvent.Add(this, &AdBreakController::onRewardVideoClosed);
    arm();
}

void AdBreakController::DisableHook()
{
    AdsManager::InterstitialEventsGlobal->CloseEvent.Remove(this, &AdBreakController::onInterstitialClosed);
    AdsManager::RewardVideoEventsGlobal->CloseEvent.Remove(this, &AdBreakController::onRewardVideoClosed);
}

void AdBreakController::arm()
{
    constexpr std::string_view k_Call = "showAdBreakScreen";
    const AdBreakParameters& tuning = GameConfig::Instance()->GamePlay.AdBreak;
    const bool isFirst = !StorageManager::Instance()->IsInterstitialShown();
    CancelCall(k_Call);
    CallLater(k_Call, isFirst ? tuning.AdBreakInitialDuration : tuning.AdBreakDuration,
              &AdBreakController::showAdBreakScreen);
}

void AdBreakController::showAdBreakScreen()
{
    const StorageManager* storage = StorageManager::Instance();
    if (storage->RemovedAds())
        return;
    storage->IsInterstitialShown.Set(true);
    MenuManager::Instance()->OpenMenuScreen("Screen_AdBreak");
    arm();
}

void AdBreakController::onRewardVideoClosed(const std::string&, bool i_IsSuccess)
{
    if (i_IsSuccess)
        arm();
}
