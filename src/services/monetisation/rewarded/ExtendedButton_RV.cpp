#include "services/monetisation/rewarded/ExtendedButton_RV.h"

#include "engine/scene/Services.h"
#include "platform/device/Reachability.h"
#include "services/monetisation/ads/AdsManager.h"

using engine::Action;

namespace MirvaneSDKSlim {

namespace {

using enum eButtonInteractivityChangeReason;

platform::Reachability& reachability()
{
    return engine::Services::Get<platform::Reachability>();
}

bool isVideoLoaded()
{
    return AdsManager::Instance()->IsRewardVideoLoaded();
}

}  // namespace

void ExtendedButton_RV::Setup(eRewardVideoPlacements i_PlacementID, ResultCallback i_RewardVideoCallResult,
                              Action<> i_CloseWithSuccessCallback, Action<> i_CloseWithFailCallback,
                              InteractivityChangedCallback i_OnInteractivityChanged)
{
    if (m_IsSetup)
        return;
    MarkSetup();
    m_IsShowingAd = false;
    SetInteractable(true, RV_Availability);
    wire({i_PlacementID, i_RewardVideoCallResult, i_CloseWithSuccessCallback, i_CloseWithFailCallback,
          OpenConfirmationScreen},
         i_OnInteractivityChanged);
}

void ExtendedButton_RV::Setup(const TweenData& i_TweenData, eRewardVideoPlacements i_PlacementID,
                              ResultCallback i_RewardVideoCallResult, Action<> i_CloseWithSuccessCallback,
                              Action<> i_CloseWithFailCallback, InteractivityChangedCallback i_OnInteractivityChanged,
                              std::optional<bool> i_OpenRVConfirmationScreen)
{
    if (m_IsSetup)
        return;
    ExtendedButton_FadeAnim::Setup(i_TweenData);
    m_IsShowingAd = false;
    wire({i_PlacementID, i_RewardVideoCallResult, i_CloseWithSuccessCallback, i_CloseWithFailCallback,
          i_OpenRVConfirmationScreen.value_or(OpenConfirmationScreen)},
         i_OnInteractivityChanged);
}

void ExtendedButton_RV::wire(Offer i_Offer, InteractivityChangedCallback i_OnInteractivityChanged)
{
    OnClick.Add(this, [this, offer = std::move(i_Offer)] { onPress(offer); });
    OnInteractivityChanged.Add(std::move(i_OnInteractivityChanged));
}

void ExtendedButton_RV::ResetState()
{
    setTracking(false);
    ExtendedButton_FadeAnim::ResetState();
}

void ExtendedButton_RV::SetInteractable(bool i_Value, eButtonInteractivityChangeReason i_Reason)
{
    setTracking(i_Value);
    applyInteractivity(i_Value && isVideoLoaded(), i_Reason);
}

void ExtendedButton_RV::OnEnableImpl()
{
    reachability().OnStatusChanged.Add(this, &ExtendedButton_RV::onOnlineStatusChanged);
}

void ExtendedButton_RV::OnDisableImpl()
{
    reachability().OnStatusChanged.Remove(this, &ExtendedButton_RV::onOnlineStatusChanged);
}

void ExtendedButton_RV::OnFadeAnimDelayCallback()
{
    SetInteractable(true, RV_Availability);
}

void ExtendedButton_RV::onRewardVideoAvailabilityChange(bool i_Value)
{
    applyInteractivity(i_Value, RV_Availability);
}

void ExtendedButton_RV::onOnlineStatusChanged(bool i_IsOnline)
{
    if (!i_IsOnline)
        applyInteractivity(false, RV_Availability);
}

void ExtendedButton_RV::onPress(const Offer& i_Offer)
{
    if (i_Offer.NeedsConfirmation)
        return i_Offer.OnResult(eRewardVideoCallResult::OpenedRVConfirmationScreen);
    const auto ending = [&](bool i_IsRewarded) {
        return Action<>(this, [this, i_Offer, i_IsRewarded] { onAdEnded(i_Offer, i_IsRewarded); });
    };
    const auto result = AdsManager::Instance()->ShowRewardVideo(i_Offer.Placement, ending(true), ending(false));
    m_IsShowingAd = result == eRewardVideoCallResult::Success;
    i_Offer.OnResult(result);
    applyInteractivity(false, Manual);
}

void ExtendedButton_RV::onAdEnded(const Offer& i_Offer, bool i_IsRewarded)
{
    m_IsShowingAd = false;
    if (!i_IsRewarded) {
        i_Offer.OnFail();
        return applyInteractivity(isVideoLoaded(), RV_Availability);
    }
    i_Offer.OnSuccess();
    if (DisableButtonAfterAdShown)
        SetInteractable(false, Manual);
    else
        applyInteractivity(isVideoLoaded(), RV_Availability);
}

void ExtendedButton_RV::setTracking(bool i_IsOn)
{
    if (std::exchange(m_IsAutoInteractivityEventSetup, i_IsOn) == i_IsOn)
        return;
    const Action<bool> handler(this, &ExtendedButton_RV::onRewardVideoAvailabilityChange);
    if (i_IsOn)
        AdsManager::OnRewardVideoAvailabilityChange.Add(handler);
    else
        AdsManager::OnRewardVideoAvailabilityChange.Remove(handler);
}

void ExtendedButton_RV::applyInteractivity(bool i_Value, eButtonInteractivityChangeReason i_Reason)
{
    // While its video shows, the button stays off, whoever turns the screen's buttons on or whenever the next video
    // loads; its end sets it again.
    if (i_Value && m_IsShowingAd)
        return;
    ExtendedButton::SetInteractable(i_Value, i_Reason);
    if (!DisableVisualOnClick && (i_Reason == Manual || m_IsShowingAd))
        SetAssetsState(eButtonState::Normal);
}

}  // namespace MirvaneSDKSlim
