#pragma once

#include "engine/ui/Button.h"
#include "framework/core/Sdk.h"
#include "services/monetisation/ads/AdEvents.h"

namespace MirvaneSDKSlim {

/// Shows a screen in place of each ad while dummy ads are on, and reports its buttons as the ad's outcome. Hiding the
/// screens again is up to their builder. Every reference is optional.
class AdsScreensDummy final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> InterstitialScreen;
    engine::Ref<engine::SceneObject> RewardVideoScreen;
    engine::Ref<engine::Button> InterstitialScreenCloseButton;
    engine::Ref<engine::Button> RewardVideoScreenCloseButton;
    engine::Ref<engine::Button> RewardVideoScreenFailButton;
    bool m_IsAdsScreensDummyEnabledEditor = false;  ///< Forces the screens on, until the flag is next switched off.

private:
    void CreateHook() override;
    /// Puts the dummy-ads flag back as it found it.
    void DestroyHook() override;

    bool m_IsAdsScreensDummyEnabled() const;
    void setRegistered(bool i_IsRegistered);

    void onDummyFlagChanged(bool i_IsOn);
    void onInterstitialOpen(PlacementName i_Placement);
    void onRewardVideoOpen(PlacementName i_Placement);
    void onInterstitialClose();
    void onRewardVideoClose();
    void onRewardVideoFail();

    bool m_OriginalUseDummyAdsOnDeviceValue = false;
};

}  // namespace MirvaneSDKSlim
