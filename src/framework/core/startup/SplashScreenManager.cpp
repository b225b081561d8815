/*
 * Runs the splash as one tween sequence, built on awake if ShowSplash is set. Without it nothing
 * is scheduled, neither event is raised and IsFinished keeps its initial true. Otherwise the
 * sequence's end leads to onEnded, which hides the canvas.
 */
#include "framework/core/startup/SplashScreenManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/utils/HierarchyExtensions.h"

using namespace engine;

namespace MirvaneSDKSlim {
namespace {

constexpr float c_START_DELAY = 0.025f;

}

void SplashScreenManager::ValidateHook()
{
    m_SplashCanvas = GetInChildren<Canvas>();
    m_SplashBackground = FindDeepChild<Image>(Owner(), "SplashBackground");
    m_SplashLogo = FindDeepChild<Image>(Owner(), "SplashLogo");
}

void SplashScreenManager::OnAwakeEvent()
{
    if (ShowSplash)
        show();
}

void SplashScreenManager::show()
{
    IsFinished = false;
    m_SplashBackground->Owner()->SetActive(true);
    // With the default timings this is 1 + 1.75 + 0 + 1.25 / 2 = 3.375 seconds, so IsFinished does
    // not wait for the background's fade to end.
    const float finishedAt = LogoFadeDelay + LogoFadeDuration + BackgroundFadeDelay + BackgroundFadeDuration / 2;
    Sequence(this)
        .InsertCallback(c_START_DELAY, [this] { OnSplashScreenShownStart(); })
        .AppendInterval(LogoFadeDelay)
        .Append(tween::Fade(m_SplashLogo, 0, LogoFadeDuration))
        .AppendInterval(BackgroundFadeDelay)
        .InsertCallback(finishedAt, [this] { IsFinished = true; })
        .Append(tween::Fade(m_SplashBackground, 0, BackgroundFadeDuration))
        .OnKill({this, &SplashScreenManager::onEnded});
}

void SplashScreenManager::onEnded()
{
    // Set again for a sequence that is killed before its callback at finishedAt.
    IsFinished = true;
    m_SplashCanvas->Owner()->SetActive(false);
    OnSplashScreenShownFinished();
}

}  // namespace MirvaneSDKSlim
