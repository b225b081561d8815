#pragma once

#include "framework/core/Singleton.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace MirvaneSDKSlim {

/// Fades the images "SplashLogo" and then "SplashBackground" away over the game's first seconds. Nothing waits for it.
class SplashScreenManager final : public Singleton<SplashScreenManager> {
public:
    engine::Event<> OnSplashScreenShownStart;
    engine::Event<> OnSplashScreenShownFinished;

    bool ShowSplash = false;
    bool IsFinished = true;  ///< False while the splash hides the game.
    float LogoFadeDuration = 1.75f;
    float LogoFadeDelay = 1;
    float BackgroundFadeDuration = 1.25f;
    float BackgroundFadeDelay = 0;

private:
    void ValidateHook() override;
    void OnAwakeEvent() override;

    void show();
    void onEnded();

    engine::Ref<engine::Canvas> m_SplashCanvas;
    engine::Ref<engine::Image> m_SplashBackground;
    engine::Ref<engine::Image> m_SplashLogo;
};

}  // namespace MirvaneSDKSlim
