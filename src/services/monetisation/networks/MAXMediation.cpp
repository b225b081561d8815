/*
 * Starts the platform's ad mediation and, once it answers, the units one after another. Init
 * connects the listeners and sets the key before it starts the service; the answer then schedules
 * the Initialize of each unit and tells those who wait.
 */
#include "services/monetisation/networks/MAXMediation.h"

#include "engine/scene/Services.h"
#include "framework/core/config/GameSettings.h"
#include "platform/ads/AdMediation.h"

using engine::Services;

namespace MirvaneSDKSlim {

void MAXMediation::Init(engine::Action<> i_InitializedCallback)
{
    auto& mediation = Services::Get<platform::AdMediation>();
    // Connected before the service starts, so that an answer given during that call is not missed.
    OnInitializedCallback.Add(std::move(i_InitializedCallback));
    mediation.OnInitialized.Add(this, &MAXMediation::onSdkInitializedEvent);
    mediation.Interstitials().OnLoaded.Add(this, [this](const std::string&) { OnInterstitialAdReadyEvent(); });
    mediation.SetSdkKey(GameSettings::Instance()->AdsMediation.MAXSDKKey);
    mediation.Initialize();
}

void MAXMediation::ShowMediationDebugger()
{
    Services::Get<platform::AdMediation>().ShowDebugger();
}

void MAXMediation::onSdkInitializedEvent()
{
    constexpr float c_INTERSTITIAL_LAG = 5;
    constexpr float c_REWARD_VIDEO_LAG = 9;

    // The service answers everyone who starts it, the mediation tester too.
    if (std::exchange(IsInit, true))
        return;
    // With the default of 5, the banner starts after 5 s, the interstitial after 10 s and the
    // rewarded video after 14 s.
    const auto delay = static_cast<float>(m_DelayInit);
    CallLater("DelayedBannerInit", delay, {&Banner(), &IBanner::Initialize});
    CallLater("DelayedInterstitialInit", delay + c_INTERSTITIAL_LAG, {&Interstitial(), &IInterstitial::Initialize});
    CallLater("DelayedRewardVideoInit", delay + c_REWARD_VIDEO_LAG, {&RewardVideo(), &IRewardVideo::Initialize});
    // Raised while the units still wait for their turn, so listeners cannot count on them being
    // connected yet.
    OnInitializedCallback();
}

}  // namespace MirvaneSDKSlim
