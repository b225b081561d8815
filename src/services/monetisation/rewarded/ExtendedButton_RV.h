#pragma once

#include "framework/core/config/RewardVideoPlacements.h"
#include "framework/presentation/buttons/ExtendedButton_FadeAnim.h"
#include "services/monetisation/ads/RewardVideoCallResult.h"

namespace MirvaneSDKSlim {

/// Shows a rewarded video when pressed. It is interactable only while one is loaded and the device is online.
class ExtendedButton_RV : public ExtendedButton_FadeAnim {
public:
    using ResultCallback = engine::Action<eRewardVideoCallResult>;

    bool DisableButtonAfterAdShown = true;  ///< It stays off after a reward, until it is set up again.
    bool DisableVisualOnClick = true;       ///< Off, it keeps its normal look while pressed and while the ad shows.
    bool OpenConfirmationScreen = false;    ///< A press only reports so; the owner shows the ad from its own screen.

    /// Each is ignored while the button is set up. The result comes at every press; after Success, so does one of the
    /// two outcomes. The forms with tween data fade the button in first.
    void Setup(eRewardVideoPlacements i_PlacementID, ResultCallback i_RewardVideoCallResult,
               engine::Action<> i_CloseWithSuccessCallback, engine::Action<> i_CloseWithFailCallback = {},
               InteractivityChangedCallback i_OnInteractivityChanged = {});
    void Setup(const TweenData& i_TweenData, eRewardVideoPlacements i_PlacementID,
               ResultCallback i_RewardVideoCallResult, engine::Action<> i_CloseWithSuccessCallback,
               engine::Action<> i_CloseWithFailCallback = {},
               InteractivityChangedCallback i_OnInteractivityChanged = {},
               std::optional<bool> i_OpenRVConfirmationScreen = {});
    void ResetState() override;
    /// From a press that showed a video until the video has paid or failed. That comes a few frames after the video has
    /// gone, while the owner's other buttons are live again: those that would pay as well wait for it.
    bool IsShowingAd() const { return m_IsShowingAd; }

    /// True makes it follow the availability of videos; false switches it off whatever that is.
    void SetInteractable(bool i_Value) override { SetInteractable(i_Value, eButtonInteractivityChangeReason::Manual); }
    void SetInteractable(bool i_Value, eButtonInteractivityChangeReason i_Reason) override;

protected:
    void OnEnableImpl() override;
    void OnDisableImpl() override;
    void OnFadeAnimDelayCallback() override;
    virtual void onRewardVideoAvailabilityChange(bool i_Value);

private:
    struct Offer {
        eRewardVideoPlacements Placement;
        ResultCallback OnResult;
        engine::Action<> OnSuccess;
        engine::Action<> OnFail;
        bool NeedsConfirmation;
    };

    void wire(Offer i_Offer, InteractivityChangedCallback i_OnInteractivityChanged);
    void onPress(const Offer& i_Offer);
    void onAdEnded(const Offer& i_Offer, bool i_IsRewarded);
    void onOnlineStatusChanged(bool i_IsOnline);
    void setTracking(bool i_IsOn);
    void applyInteractivity(bool i_Value, eButtonInteractivityChangeReason i_Reason);

    bool m_IsShowingAd = false;
    bool m_IsAutoInteractivityEventSetup = false;
};

}  // namespace MirvaneSDKSlim
