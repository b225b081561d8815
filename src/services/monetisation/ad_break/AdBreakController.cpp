/*
 * Opens the ad break screen on a repeating delayed call and holds it back while something else is
 * in front. The ad events steer it: an opening ad sets m_IsAdOpen, a failure or a close clears it,
 * and some closes also start the wait anew through arm. Both arm and the retry use one call name,
 * so a new wait can replace whichever of them is pending.
 */
#include "services/monetisation/ad_break/AdBreakController.h"

#include "engine/scene/Services.h"
#include "framework/core/Managers.h"
#include "framework/core/screens/MenuManager.h"
#include "framework/core/screens/MenuScreensRefs.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"
#include "platform/store/Store.h"
#include "services/monetisation/ads/AdsInterstitialPreview.h"
#include "services/monetisation/ads/AdsManager.h"
#include "services/monetisation/rate_us/InteractionManager.h"
#include "services/monetisation/rate_us/RateUsPopUp.h"

using namespace sdk;

namespace {

constexpr std::string_view c_SHOW_CALL = "showAdBreakScreen";
/// How often an ad break that is due looks again whether what was in its way has gone.
constexpr float c_RETRY_SECONDS = 1;
/// The iris of the way into a machine and out of it, which nothing should open over.
constexpr std::string_view c_TRANSITION_SCREEN = "Screen_EnterMachine";

}  // namespace

void AdBreakController::EnableHook()
{
    // Requests copy the global listeners when their callbacks are reset, so one prepared before
    // this point doesn't report here.
    InterstitialEvents& interstitial = *AdsManager::InterstitialEventsGlobal;
    RewardVideoEvents& video = *AdsManager::RewardVideoEventsGlobal;
    interstitial.OpenEvent.Add(this, &AdBreakController::onAdOpen);
    interstitial.ShownFailEvent.Add(this, &AdBreakController::onAdFailed);
    interstitial.CloseEvent.Add(this, &AdBreakController::onInterstitialClosed);
    video.OpenEvent.Add(this, &AdBreakController::onAdOpen);
    video.FailEvent.Add(this, &AdBreakController::onAdFailed);
    video.CloseEvent.Add(this, &AdBreakController::onRewardVideoClosed);
    arm();
}

void AdBreakController::DisableHook()
{
    // Mirrors EnableHook pair by pair; a handler added there needs its removal here, or it
    // outlives the disabling.
    InterstitialEvents& interstitial = *AdsManager::InterstitialEventsGlobal;
    RewardVideoEvents& video = *AdsManager::RewardVideoEventsGlobal;
    interstitial.OpenEvent.Remove(this, &AdBreakController::onAdOpen);
    interstitial.ShownFailEvent.Remove(this, &AdBreakController::onAdFailed);
    interstitial.CloseEvent.Remove(this, &AdBreakController::onInterstitialClosed);
    video.OpenEvent.Remove(this, &AdBreakController::onAdOpen);
    video.FailEvent.Remove(this, &AdBreakController::onAdFailed);
    video.CloseEvent.Remove(this, &AdBreakController::onRewardVideoClosed);
}

void AdBreakController::arm()
{
    const AdBreakParameters& tuning = GameConfig::Instance()->GamePlay.AdBreak;
    // The initial duration applies until the stored flag is set, which showAdBreakScreen does just
    // before it arms again.
    const bool isFirst = !StorageManager::Instance()->IsInterstitialShown();
    // Without this, the old wait could still run out beside the new one.
    CancelCall(c_SHOW_CALL);
    CallLater(c_SHOW_CALL, isFirst ? tuning.AdBreakInitialDuration : tuning.AdBreakDuration,
              &AdBreakController::showAdBreakScreen);
}

void AdBreakController::showAdBreakScreen()
{
    const StorageManager* storage = StorageManager::Instance();
    // Leaving without another call ends the chain. An ad that closes later may arm it again, but
    // that only leads back here.
    if (storage->RemovedAds())
        return;
    if (isInTheWay()) {
        // Looks again after a second instead of calling arm, so a break that is held up doesn't
        // have to sit out a whole interval again.
        CallLater(c_SHOW_CALL, c_RETRY_SECONDS, &AdBreakController::showAdBreakScreen);
        return;
    }
    storage->IsInterstitialShown.Set(true);
    MenuManager::Instance()->OpenMenuScreen("Screen_AdBreak");
    // The next interval counts from the opening of the screen; if an interstitial follows, its
    // close restarts the count.
    arm();
}

void AdBreakController::onInterstitialClosed(const std::string&)
{
    m_IsAdOpen = false;
    arm();
}

void AdBreakController::onRewardVideoClosed(const std::string&, bool i_IsSuccess)
{
    m_IsAdOpen = false;
    // A video left without its reward doesn't put the break off; the time already waited still
    // counts.
    if (i_IsSuccess)
        arm();
}

bool AdBreakController::isInTheWay() const
{
    // The preview may be absent, which counts as not being in the way.
    const AdsInterstitialPreview* preview = AdsManager::Instance()->AdsInterstitialPreview.Get();
    return m_IsAdOpen || (preview && preview->IsShown()) || isPopUpShown() ||
           MenuManager::Instance()->IsScreenOpened(c_TRANSITION_SCREEN) ||
           engine::Services::Get<platform::Store>().IsAsking();
}

bool AdBreakController::isPopUpShown()
{
    // The rating pop-up is checked through its own manager, ahead of the menu screens.
    const InteractionManager* interaction = Managers::Instance()->InteractionManager.Get();
    if (interaction && interaction->RateUsPopup && interaction->RateUsPopup->IsShown())
        return true;
    const auto& refs = MenuManager::Instance()->MenuScreensRefs;
    return refs && std::ranges::any_of(refs->MenuScreenList, [](const auto& i_Entry) {
               const MenuScreenBase* screen = i_Entry.second.Get();
               // Empty references are skipped, and a pop-up counts only while its object is
               // active.
               return screen && screen->IsPopUp() && screen->Owner()->IsActive();
           });
}
