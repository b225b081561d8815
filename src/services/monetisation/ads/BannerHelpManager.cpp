/*
 * Works out the banner's height in pixels and offers it in canvas units while a banner shows. The
 * manager's static banner events keep the flag behind that answer up to date while this component
 * is enabled.
 */
#include "services/monetisation/ads/BannerHelpManager.h"

#include "engine/base/Numbers.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "services/monetisation/ads/AdsManager.h"

using engine::Screen;

namespace MirvaneSDKSlim {

float BannerHeightInPixels()
{
    constexpr float c_POINTS_PER_INCH = 160;
    constexpr float c_SHORT_SCREEN = 400, c_MEDIUM_SCREEN = 720;
    constexpr float c_SHORT_BANNER = 32, c_MEDIUM_BANNER = 50, c_TALL_BANNER = 90;

    const float density = Screen::Dpi() / c_POINTS_PER_INCH;
    const auto isWithin = [&](float i_Points) { return static_cast<float>(Screen::Height()) <= i_Points * density; };
    // At 480 DPI the density is 3. A screen 1920 pixels high is within 720 * 3 = 2160, so the
    // banner is 50 * 3 = 150 pixels; at 2400 it is 90 * 3 = 270. Both limits are inclusive.
    const float points = isWithin(c_SHORT_SCREEN)    ? c_SHORT_BANNER
                         : isWithin(c_MEDIUM_SCREEN) ? c_MEDIUM_BANNER
                                                     : c_TALL_BANNER;
    return static_cast<float>(engine::RoundToInt(density * points));
}

float BannerHelpManager::GetBannerSize(const engine::RectTransform& i_Canvas) const
{
    // Dividing by the scale turns pixels into canvas units: 150 pixels at a scale of 1.5 are 100
    // units. The scale must not be 0.
    return m_IsHaveBanner ? BannerHeightInPixels() / i_Canvas.Owner()->LocalScale().y : 0;
}

void BannerHelpManager::EnableHook()
{
    AdsManager::OnBannerShown.Add(this, &BannerHelpManager::onBannerShown);
    AdsManager::OnBannerHidden.Add(this, &BannerHelpManager::onBannerHidden);
}

void BannerHelpManager::DisableHook()
{
    AdsManager::OnBannerShown.Remove(this, &BannerHelpManager::onBannerShown);
    AdsManager::OnBannerHidden.Remove(this, &BannerHelpManager::onBannerHidden);
}

}  // namespace MirvaneSDKSlim
