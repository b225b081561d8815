#pragma once

#include "framework/core/Singleton.h"

namespace engine {
class RectTransform;
}

namespace MirvaneSDKSlim {

/// A banner is 32, 50 or 90 points tall, by the height of the screen.
float BannerHeightInPixels();

class BannerHelpManager final : public Singleton<BannerHelpManager> {
public:
    /// In that canvas's units; 0 while no banner shows.
    float GetBannerSize(const engine::RectTransform& i_Canvas) const;

private:
    void EnableHook() override;
    void DisableHook() override;

    void onBannerShown() { m_IsHaveBanner = true; }
    void onBannerHidden() { m_IsHaveBanner = false; }

    bool m_IsHaveBanner = false;
};

}  // namespace MirvaneSDKSlim
