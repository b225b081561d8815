/*
 * Keeps an image stretched behind the ad banner. Showing the banner enables and sizes the image,
 * hiding it disables the image, and both then raise StateUpdatedListeners, whose receivers can ask
 * for the height in another canvas's units. While a banner shows, a change of screen size runs the
 * showing path again.
 */
#include "services/monetisation/ads/AdsBannerBgPanel.h"

#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/monetisation/ads/BannerHelpManager.h"

using namespace engine;

namespace MirvaneSDKSlim {

void AdsBannerBgPanel::ValidateHook()
{
    if (!BannerBgPanelImage)
        BannerBgPanelImage = GetInChildren<Image>();
    if (!m_RectTransform && BannerBgPanelImage)
        m_RectTransform = BannerBgPanelImage->Rectangle();
    m_AdsCanvas = Owner()->GetInParents<Canvas>();
}

void AdsBannerBgPanel::CreateHook()
{
    BannerBgPanelImage->SetEnabled(false);
}

void AdsBannerBgPanel::FrameHook()
{
    // The exchange stands first so that the size is recorded on frames without a banner too.
    if (std::exchange(m_OldSize, Screen::Size()) != Screen::Size() && m_IsBannerShown)
        OnBannerShown({});
}

void AdsBannerBgPanel::OnBannerShown(const std::string&)
{
    m_IsBannerShown = true;
    BannerBgPanelImage->SetEnabled(true);
    m_DPI = Screen::Dpi();
    m_ScreenHeight = Screen::Height();
    if (m_RectTransform) {
        m_SizeDeltaDummy = {m_RectTransform->SizeDelta().x, BannerHeightInPixels()};
        m_RectTransform->SetSizeDelta(m_SizeDeltaDummy);
    }
    StateUpdatedListeners(this);
}

void AdsBannerBgPanel::OnBannerHidden(const std::string&)
{
    m_IsBannerShown = false;
    BannerBgPanelImage->SetEnabled(false);
    StateUpdatedListeners(this);
}

float AdsBannerBgPanel::GetHeight(const Canvas* i_MainCanvas) const
{
    if (!i_MainCanvas || !m_AdsCanvas || !m_RectTransform || !Owner()->IsActive())
        return 0;
    // With a main canvas 1920 units high, an ads canvas of 2400 and a panel of 150, this gives
    // 1920 / 2400 * 150 = 120.
    return i_MainCanvas->Rectangle()->Size().y / m_AdsCanvas->Rectangle()->Size().y * m_RectTransform->Size().y;
}

Canvas* AdsBannerBgPanel::mainCanvas()
{
    if (!m_MainCanvasCache) {
        const auto canvases = Scenes::FindAll<Canvas>();
        // A camera-space canvas is preferred; failing that, the general search decides.
        const auto beforeCamera = std::ranges::find(canvases, eDrawSpace::Camera, &Canvas::RenderMode);
        m_MainCanvasCache = beforeCamera != canvases.end() ? beforeCamera->Get() : Scenes::Find<Canvas>();
    }
    return m_MainCanvasCache;
}

}  // namespace MirvaneSDKSlim
