#pragma once

#include "engine/base/Color.h"
#include "engine/base/Describe.h"
#include "engine/base/Event.h"

#include <string>

namespace platform {

enum class eBannerPosition { TopCenter, BottomCenter };

enum class eAdErrorCode { Unspecified = -1, NoFill = 1, NoNetwork, NotReady, DisplayFailed };
BOOST_DESCRIBE_ENUM(eAdErrorCode, Unspecified, NoFill, NoNetwork, NotReady, DisplayFailed)

struct AdError {
    eAdErrorCode Code = eAdErrorCode::Unspecified;
    int MediatedNetworkCode = -1;  ///< The code of the network that was asked for the ad.
};

/// One ad that was seen.
struct AdImpression {
    std::string AdUnitId;
    std::string Format;
    std::string Placement;
    std::string NetworkName;
    std::string NetworkPlacement;
    double Revenue = 0;  ///< US dollars.
};

/// What the service reports about one ad format. Each event carries the ad unit.
struct AdCallbacks {
    engine::Event<const std::string&> OnLoaded;
    engine::Event<const std::string&, const AdError&> OnLoadFailed;
    engine::Event<const std::string&> OnDisplayed;
    engine::Event<const std::string&, const AdError&> OnDisplayFailed;  ///< No OnHidden follows.
    engine::Event<const std::string&> OnClicked;
    engine::Event<const std::string&> OnRewardReceived;  ///< Comes before OnHidden.
    engine::Event<const std::string&> OnHidden;
    engine::Event<const std::string&, const AdImpression&> OnRevenuePaid;
};

/// Interstitials, or rewarded videos. A loaded ad can be shown once.
class FullscreenAds : public AdCallbacks {
public:
    virtual ~FullscreenAds() = default;

    virtual void Load(const std::string& i_AdUnit) = 0;
    virtual bool IsReady(const std::string& i_AdUnit) const = 0;
    virtual void Show(const std::string& i_AdUnit, const std::string& i_Placement = {}) = 0;
};

/// A strip along one edge of the screen. It is created hidden.
class BannerAds : public AdCallbacks {
public:
    enum class eParameterScope { Local, Server };

    virtual ~BannerAds() = default;

    virtual void Create(const std::string& i_AdUnit, eBannerPosition i_Position) = 0;
    virtual void Destroy(const std::string& i_AdUnit) = 0;
    virtual void Show(const std::string& i_AdUnit) = 0;
    virtual void Hide(const std::string& i_AdUnit) = 0;

    /// May come before Create.
    virtual void SetExtraParameter(const std::string& i_AdUnit, eParameterScope i_Scope, const std::string& i_Key,
                                   const std::string& i_Value) = 0;
    virtual void SetBackgroundColor(const std::string& i_AdUnit, engine::Color i_Color) = 0;
    virtual void SetPlacement(const std::string& i_AdUnit, const std::string& i_Placement) = 0;
};

/// The service that picks an ad network for each request. It answers on the main thread, in a later frame.
class AdMediation {
public:
    engine::Event<> OnInitialized;

    virtual ~AdMediation() = default;

    virtual void SetSdkKey(const std::string& i_Key) = 0;
    virtual void SetUserConsent(bool i_IsGiven) = 0;
    virtual void SetDoNotSell(bool i_IsOn) = 0;
    /// Each call is answered by OnInitialized, unless there is no key.
    virtual void Initialize() = 0;
    virtual void ShowDebugger() = 0;

    virtual FullscreenAds& Interstitials() = 0;
    virtual FullscreenAds& RewardedVideos() = 0;
    virtual BannerAds& Banners() = 0;
    virtual AdCallbacks& MediumRectangles() = 0;

    /// Of a banner as wide as the screen, in density-independent points.
    virtual float AdaptiveBannerHeight() const = 0;
    /// Pixels a point.
    virtual float ScreenDensity() const = 0;
};

}  // namespace platform
