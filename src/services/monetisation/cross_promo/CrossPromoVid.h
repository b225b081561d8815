#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class Button;
class RectTransform;
class Text;
class VideoPlayer;
}  // namespace engine

namespace MirvaneSDKSlim {

/// One promoted game.
struct AdConfiguration {
    bool IOS = false;  ///< Not read: the store is chosen by the platform.
    std::string IOSAppID;
    bool Android = false;
    std::string AndroidAppID;
    std::string VideoClip;  ///< Named as VideoPlayer::SetClip takes it.
};

/// A window with a video of another game of ours, which leads to its store page. From the second launch on it shows
/// between levels; once closed, it stays away for some levels.
class CrossPromoVid final : public engine::Component {
public:
    engine::Ref<engine::Button> m_PlayBtn;
    engine::Ref<engine::Button> m_CloseBtn;
    engine::Ref<engine::RectTransform> m_Parent;  ///< The panel that slides in.
    engine::Ref<engine::Text> m_Promotext;
    engine::Ref<engine::VideoPlayer> m_VideoPlayer;  ///< Has a button on its object.
    std::vector<std::string> m_PromoTexts;
    std::vector<AdConfiguration> m_AdConfigs;
    int ShowGameOverCountdown = 3;  ///< Lost levels that bring the window back.
    int ShowGameWonCountdown = 3;   ///< Completed levels that do.
    bool ShowOnFirstLaunch = false;

private:
    void CreateHook() override;
    void EnableHook() override;
    void StartHook() override;
    void FrameHook() override;

    void onLevelLoaded();
    void show();
    void closeWindow();
    void setShown(bool i_IsShown);
    void onPlay();

    AdConfiguration m_CurrentAd;
    engine::Vec2 m_Place;
    engine::Tween m_Slide;
    int m_GameOverCounter = 0;
    int m_GameWonCounter = 0;
    bool m_StartCounters = false;
    bool m_IsClipWaiting = false;  ///< Until a frame is really shown: a hidden window should cost no decoder.
};

}  // namespace MirvaneSDKSlim
