#pragma once

#include "engine/base/Describe.h"
#include "engine/base/Event.h"

#include <string>

// An ad request reports its progress on a holder of events. Permanent listeners subscribe to the ads manager's global
// holders; each request gets a snapshot of those listeners plus its caller's own callbacks.
namespace MirvaneSDKSlim {
inline namespace Ads {

BOOST_DEFINE_ENUM_CLASS(eAdsAvailabilityResult, Success, Not_Available, Waited)
BOOST_DEFINE_ENUM_CLASS(eVideoAdsSuccessResult, Watched, Clicked)

struct AdsConstants {
    static constexpr const char* k_None = "None";  ///< No placement was given.
};

struct eBannerPlacements {
    static constexpr const char* k_Main = "main";
};

class IAdNetworkError {
public:
    IAdNetworkError(int i_Code, std::string i_Description);
    /// A code that is no decimal integer becomes 0.
    IAdNetworkError(std::string_view i_Code, std::string i_Description);

    int getErrorCode() const { return code; }
    int getCode() const { return code; }
    const std::string& getDescription() const { return description; }
    std::string ToString() const;

private:
    std::string description;
    int code;
};

using PlacementName = const std::string&;

struct AdEventsBase {
    std::string PlacementId = AdsConstants::k_None;

protected:
    /// A request without a placement keeps that of the one before.
    void takePlacement(PlacementName i_Placement);
};

struct BannerEvents : AdEventsBase {
    using BannerShown = engine::Action<PlacementName>;
    using BannerHidden = engine::Action<PlacementName>;
    using BannerDestroyed = engine::Action<PlacementName>;
    using BannerFailed = engine::Action<PlacementName, const IAdNetworkError&>;

    engine::Event<PlacementName> DestroyedEvent;
    engine::Event<PlacementName> ShownEvent;
    engine::Event<PlacementName> HiddenEvent;
    engine::Event<PlacementName, const IAdNetworkError&> FailedEvent;

    void OnDestroyed() const { DestroyedEvent(PlacementId); }
    void OnShown() const { ShownEvent(PlacementId); }
    void OnHidden() const { HiddenEvent(PlacementId); }
    void OnFailed(const IAdNetworkError& i_Error) const { FailedEvent(PlacementId, i_Error); }

    /// Takes the source's present handlers, after or in place of its own.
    void InjectCallBacks(const BannerEvents& i_Source, bool i_Append);
    void ResetCallbacks(const BannerEvents& i_GlobalEvents, BannerShown i_Shown, BannerHidden i_Hidden,
                        BannerFailed i_Failed, BannerDestroyed i_Destroyed, PlacementName i_PlacementId);
};

/// Availability is raised on the global holder only, and is never copied.
struct FullscreenAdEvents : AdEventsBase {
    engine::Event<PlacementName, eAdsAvailabilityResult> AvailabilityEvent;

    void OnAvailability(PlacementName i_Placement, eAdsAvailabilityResult i_Result) const
    {
        AvailabilityEvent(i_Placement, i_Result);
    }
};

struct InterstitialEvents : FullscreenAdEvents {
    using InterstitialAvailability = engine::Action<PlacementName, eAdsAvailabilityResult>;
    using InterstitialOpen = engine::Action<PlacementName>;
    using InterstitialClose = engine::Action<PlacementName>;
    using InterstitialShown = engine::Action<eVideoAdsSuccessResult, PlacementName>;
    using InterstitialShownFail = engine::Action<PlacementName, const IAdNetworkError&>;

    engine::Event<PlacementName> OpenEvent;  ///< The call to show went out.
    engine::Event<PlacementName> CloseEvent;
    engine::Event<eVideoAdsSuccessResult, PlacementName> ShownEvent;
    engine::Event<PlacementName, const IAdNetworkError&> ShownFailEvent;

    void OnOpened() const { OpenEvent(PlacementId); }
    void OnClosed() const { CloseEvent(PlacementId); }
    void OnShownSuccess(eVideoAdsSuccessResult i_Result) const { ShownEvent(i_Result, PlacementId); }
    void OnShownFailed(const IAdNetworkError& i_Error) const { ShownFailEvent(PlacementId, i_Error); }

    void InjectCallBacks(const InterstitialEvents& i_Source, bool i_Append);
    void ResetCallbacks(const InterstitialEvents& i_GlobalEvents, InterstitialShown i_Shown, InterstitialOpen i_Open,
                        InterstitialClose i_Close, InterstitialShownFail i_ShownFail, PlacementName i_PlacementId);
};

struct RewardVideoEvents : FullscreenAdEvents {
    using RewardVideoAvailability = engine::Action<PlacementName, eAdsAvailabilityResult>;
    using RewardVideoOpen = engine::Action<PlacementName>;
    using RewardVideoClose = engine::Action<PlacementName, bool>;
    using RewardVideoSuccess = engine::Action<eVideoAdsSuccessResult, PlacementName>;
    using RewardVideoFail = engine::Action<PlacementName, const IAdNetworkError&>;

    engine::Event<PlacementName> OpenEvent;         ///< The call to show went out.
    engine::Event<PlacementName> OpenedEvent;       ///< The ad is on the screen.
    engine::Event<PlacementName, bool> CloseEvent;  ///< Carries whether the reward was earned.
    engine::Event<eVideoAdsSuccessResult, PlacementName> SuccessEvent;
    engine::Event<PlacementName, const IAdNetworkError&> FailEvent;  ///< It failed to display; no close need follow.

    void OnOpen() const { OpenEvent(PlacementId); }
    void OnOpened() const { OpenedEvent(PlacementId); }
    void OnClosed(bool i_IsRVSuccess) const { CloseEvent(PlacementId, i_IsRVSuccess); }
    void OnSuccess(eVideoAdsSuccessResult i_Result) const { SuccessEvent(i_Result, PlacementId); }
    void OnFailed(const IAdNetworkError& i_Error) const { FailEvent(PlacementId, i_Error); }

    void InjectCallBacks(const RewardVideoEvents& i_Source, bool i_Append);
    void ResetCallbacks(const RewardVideoEvents& i_GlobalEvents, RewardVideoSuccess i_Success, RewardVideoOpen i_Opened,
                        RewardVideoClose i_Close, RewardVideoFail i_Fail, PlacementName i_PlacementId,
                        RewardVideoOpen i_Open);
};

}  // namespace Ads
}  // namespace MirvaneSDKSlim
