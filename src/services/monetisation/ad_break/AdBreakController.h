#pragma once

#include "engine/scene/Component.h"

/// Opens the ad break at intervals, which every other ad starts anew. It stops for good once ads are removed.
class AdBreakController final : public engine::Component {
private:
    void EnableHook() override;
    void DisableHook() override;

    void arm();
    void showAdBreakScreen();
    void onInterstitialClosed(const std::string&) { arm(); }
    void onRewardVideoClosed(const std::string& i_Placement, bool i_IsSuccess);
};
