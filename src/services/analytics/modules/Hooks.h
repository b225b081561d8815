/*
 * Declares the callback interfaces through which a module can receive level, pause, ad and
 * purchase events as typed arguments. Each interface covers one group of events, so a module
 * inherits just the groups it wants. All callbacks of a group are pure virtual, so an implementing
 * module must define each of them, if need be with an empty body.
 */
#pragma once

#include "services/analytics/records/ModuleData.h"
#include "services/monetisation/ads/AdEvents.h"

namespace MirvaneSDKSlim::inline iAP {
// Declaring the names is enough here, as the product is passed by reference. The inline namespace
// lets the code below write iAPProduct without a qualifier.
struct iAPProduct;
enum class ePurchaseFailureReason;
}

// A module that implements one of these hears those events with their raw arguments, besides the generic event.
namespace MirvaneSDKSlim::Analytics {

// Passed by value, so a module may keep or change its copy. A field left unset reads as 0, false
// or empty, which can't be told from a real value of that kind.
struct GameLoopEventsData {
    int LevelNumber = 0;
    std::string LevelName;
    int LevelCount = 0;
    std::string LevelDifficulty;
    int LevelLoop = 0;
    bool LevelRandom = false;
    std::string LevelType;
    std::string GameMode;
};

class IGameLoop {
public:
    virtual ~IGameLoop() = default;
    virtual void OnLevelLoaded(GameLoopEventsData, const DynamicDataBase&) = 0;
    virtual void OnLevelStarted(GameLoopEventsData, const DynamicDataBase&) = 0;
    virtual void OnLevelCompleted(GameLoopEventsData, const DynamicDataBase&) = 0;
    virtual void OnLevelFailed(GameLoopEventsData, const DynamicDataBase&) = 0;
    virtual void OnLevelContinued(GameLoopEventsData, const DynamicDataBase&) = 0;
};

class IAppLoop {
public:
    virtual ~IAppLoop() = default;
    virtual void OnAppPause(bool i_PauseStatus, const DynamicDataBase&) = 0;
};

// Banners report just the outcome of showing, without the availability and open callbacks that the
// two video interfaces have.
class IBanner {
public:
    virtual ~IBanner() = default;
    virtual void OnBannerShownSuccess(PlacementName, const DynamicDataBase&) = 0;
    virtual void OnBannerShownFailed(PlacementName, const IAdNetworkError&, const DynamicDataBase&) = 0;
};

// Has the same four steps as IRewardVideo under different method names, so one module can
// implement both and still tell the ad types apart.
class IInterstitial {
public:
    virtual ~IInterstitial() = default;
    virtual void OnInterstitialAvailability(PlacementName, eAdsAvailabilityResult, const DynamicDataBase&) = 0;
    virtual void OnInterstitialOpen(PlacementName, const DynamicDataBase&) = 0;
    virtual void OnInterstitialShownSuccess(eVideoAdsSuccessResult, PlacementName, const DynamicDataBase&) = 0;
    virtual void OnInterstitialShownFail(PlacementName, const IAdNetworkError&, const DynamicDataBase&) = 0;
};

class IRewardVideo {
public:
    virtual ~IRewardVideo() = default;
    virtual void OnRewardVideoAvailability(PlacementName, eAdsAvailabilityResult, const DynamicDataBase&) = 0;
    virtual void OnRewardVideoOpen(PlacementName, const DynamicDataBase&) = 0;
    virtual void OnRewardVideoShownSuccess(eVideoAdsSuccessResult, PlacementName, const DynamicDataBase&) = 0;
    virtual void OnRewardVideoShownFail(PlacementName, const IAdNetworkError&, const DynamicDataBase&) = 0;
};

// Hears completed purchases and has no callback for failed ones. The product comes by reference,
// so a module that needs it later should copy what it uses.
class IiAPurchases {
public:
    virtual ~IiAPurchases() = default;
    virtual void onPurchaseComplete(const iAPProduct&, const DynamicDataBase&) = 0;
};

}  // namespace MirvaneSDKSlim::Analytics
