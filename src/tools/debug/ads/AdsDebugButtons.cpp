/*
 * Opens a hidden panel after a series of quick taps and passes its buttons on to the ads code. Ads
 * are loaded, shown and hidden through AdsManager, while simulated failures are asked of the
 * mediation network's own ad objects. The taps share a counter and the time of the last tap; the
 * dummy-ads label is rewritten at each enable and after each toggle.
 */
#include "tools/debug/ads/AdsDebugButtons.h"

#include "engine/base/Format.h"
#include "engine/scene/Time.h"
#include "framework/core/Managers.h"
#include "framework/core/storage/RemoteSettingsManager.h"
#include "game/hall/config/GameConfig.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/monetisation/ads/AdsManager.h"
#include "services/monetisation/networks/IMediationNetwork.h"

using namespace engine;

namespace MirvaneSDKSlim {
namespace {

AdsManager& ads()
{
    return *Managers::Instance()->Ads;
}

// Fills the place of the success callback, so a test video pays nothing.
void ignoreReward(eVideoAdsSuccessResult, PlacementName) {}

}  // namespace

void AdsDebugButtons::CreateHook()
{
    // The label's text has to be kept before showDummyFlag() first writes to it, since the
    // formatted text no longer holds the placeholder.
    if (ForceDummyAds && m_ForceDummyAdsFormat.empty())
        m_ForceDummyAdsFormat = ForceDummyAds->GetText();
    // The taps must therefore be reported from outside this object.
    Owner()->SetActive(false);
}

double AdsDebugButtons::m_TimeFromLastClickDelta() const
{
    return Time::UnscaledNow() - m_TimeFromLastClick;
}

void AdsDebugButtons::TryOpenTestSuiteClicked()
{
    // Taps made while the setting is off leave both the counter and the time untouched.
    if (!Managers::Instance()->RemoteSettings->FirebaseRemoteConfig.IsTestSuiteEnabled.Value())
        return;
    // With a default of 6, the first tap sets 5, the next four count down to 1 and the sixth
    // reaches 0 and opens. A pause above the allowed time makes the next tap a first one again.
    if (m_TimeFromLastClick < 0 || m_TimeFromLastClickDelta() > AllowedLastClickDeltaTime)
        ClickCounter = ClickCounterDefault - 1;
    else if (--ClickCounter <= 0)
        open();
    m_TimeFromLastClick = Time::UnscaledNow();
}

void AdsDebugButtons::open()
{
    Owner()->SetActive(true);
    // The full default, not one less: a tap that soon follows is still counted down, from 6 to 5,
    // which is where a new series starts.
    ClickCounter = ClickCounterDefault;
    Managers::Instance()->Analytics->LogEvent("TestSuite", "ShowingAdsDebugButtons", "None", 0);
}

void AdsDebugButtons::Close()
{
    Owner()->SetActive(false);
    ClickCounter = ClickCounterDefault;
}

void AdsDebugButtons::showDummyFlag(Text* o_Label) const
{
    // Without a label nothing is written, so the toggle works with a null text too.
    if (o_Label)
        o_Label->SetText(Format(m_ForceDummyAdsFormat, GameConfig::Instance()->AdsMediation.UseDummyAdsOnDevice()));
}

void AdsDebugButtons::ToggleForceDummyAds(Text* i_Text)
{
    GameConfig::Instance()->AdsMediation.ToggleForceUseDummyAdsOnDevice();
    // Runs after the toggle so that the label shows the new value. The text given here need not be
    // ForceDummyAds.
    showDummyFlag(i_Text);
}

void AdsDebugButtons::ShowMediationDebugPanel()
{
    ads().ShowMediationDebugPanel();
}

void AdsDebugButtons::TestShowBanner()
{
    ads().ShowBanner("TestShowBanner");
}

void AdsDebugButtons::TestFailBanner()
{
    ads().IMediationNetwork->Banner().SimulateFailedBannerLoad();
}

void AdsDebugButtons::TestHideBanner()
{
    ads().HideBanner();
}

void AdsDebugButtons::TestDestroyBanner()
{
    ads().DestroyBanner();
}

void AdsDebugButtons::TestLoadInterstitial()
{
    ads().LoadInterstitial();
}

void AdsDebugButtons::TestShowInterstitial()
{
    ads().ShowInterstitial("debug");
}

void AdsDebugButtons::TestFailInterstitial()
{
    ads().IMediationNetwork->Interstitial().SimulateFailedInterstitialLoad();
}

void AdsDebugButtons::TestShowRewardVideo()
{
    // Only the success callback is filled; the remaining ones are passed empty.
    ads().ShowRewardVideo(eRewardVideoPlacements::Test_Placement, &ignoreReward, {}, {}, {});
}

void AdsDebugButtons::TestFailShowRewardVideo()
{
    ads().IMediationNetwork->RewardVideo().SimulateFailedRewardVideoLoad();
}

}  // namespace MirvaneSDKSlim
