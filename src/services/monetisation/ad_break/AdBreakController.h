#pragma once

#include "engine/scene/Component.h"
#include "services/monetisation/ads/AdEvents.h"

/// Opens the ad break at intervals, which every other ad starts anew. It stops for good once ads are removed.
/// One that falls due under another pop-up, an ad, the payment sheet or the iris of a machine waits until that has
/// closed.
class AdBreakController final : public engine::Component {
private:
    void EnableHook() override;
    void DisableHook() override;

    void arm();
    void showAdBreakScreen();
    bool isInTheWay() const;
    static bool isPopUpShown();
    void onAdOpen(const std::string&) { m_IsAdOpen = true; }
    void onAdFailed(const std::string&, const MirvaneSDKSlim::IAdNetworkError&) { m_IsAdOpen = false; }
    void onInterstitialClosed(const std::string&);
    void onRewardVideoClosed(const std::string& i_Placement, bool i_IsSuccess);

    bool m_IsAdOpen = false;
};
