#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace MirvaneSDKSlim {

/// A background as tall as the banner, on a canvas whose unit is a pixel. The scene wires it to the banner's events.
class AdsBannerBgPanel final : public engine::Component {
public:
    /// Raised after each showing, resizing and hiding.
    static inline engine::StaticEvent<AdsBannerBgPanel*> StateUpdatedListeners;

    engine::Ref<engine::Image> BannerBgPanelImage;

    void OnBannerShown(const std::string& i_PlacementId);
    void OnBannerHidden(const std::string& i_PlacementId);

    /// In that canvas's units; 0 without one, or while the panel's object is inactive.
    float GetHeight(const engine::Canvas* i_MainCanvas) const;
    float GetHeight() { return GetHeight(mainCanvas()); }
    float MainHeight() { return GetHeight(); }
    void UpdateBannerBgPanelImage() {}

private:
    void ValidateHook() override;
    void CreateHook() override;
    void FrameHook() override;

    engine::Canvas* mainCanvas();

    engine::Ref<engine::RectTransform> m_RectTransform;  ///< The image's.
    engine::Ref<engine::Canvas> m_AdsCanvas;
    engine::Ref<engine::Canvas> m_MainCanvasCache;
    engine::Vec2Int m_OldSize;
    bool m_IsBannerShown = false;
    engine::Vec2 m_SizeDeltaDummy;  ///< The size last given to the image.
    float m_DPI = 0;                ///< The screen's, at the last sizing.
    int m_ScreenHeight = 0;
};

}  // namespace MirvaneSDKSlim
