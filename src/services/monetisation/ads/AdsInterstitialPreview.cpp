/*
 * Runs a countdown overlay that fires one callback to show the ad and another on closing. Show
 * stores both and starts the countdown, which ends by calling Close. When disabled, Show runs both
 * callbacks at once, in that order.
 */
#include "services/monetisation/ads/AdsInterstitialPreview.h"

#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "framework/core/utils/HierarchyExtensions.h"

using namespace engine;

namespace MirvaneSDKSlim {

void AdsInterstitialPreview::SetRefs()
{
    Root = FindObject<SceneObject>(Owner(), "Root");
    CountText = FindDeepChild<Text>(Owner(), "Count");
}

void AdsInterstitialPreview::Show(Action<> i_ShowAdCallback, Action<> i_CloseCallback)
{
    if (!IsEnabled) {
        i_ShowAdCallback();
        return i_CloseCallback();
    }
    m_ShowAdCallback = std::move(i_ShowAdCallback);
    m_CloseCallback = std::move(i_CloseCallback);
    Root->SetActive(true);
    StopRoutines();
    StartRoutine(countDown());
}

void AdsInterstitialPreview::Close()
{
    // Emptied before it runs, so a second Close does not run the same callback again.
    std::exchange(m_CloseCallback, nullptr)();
    Root->SetActive(false);
    StopRoutines();
}

bool AdsInterstitialPreview::IsShown() const
{
    return Root && Root->IsActive();
}

Routine AdsInterstitialPreview::countDown()
{
    for (int step = StepCount; step >= 0; --step) {
        CountText->SetText(ToText(step));
        OnStep();
        co_await RealSeconds(DelayPerStep);
        // With 3 steps of 0.5 s the ad is requested at 1.5 s and Close follows at 2 s. StepCount
        // must be at least 1 to get here.
        if (step == 1)
            std::exchange(m_ShowAdCallback, nullptr)();
    }
    Close();
}

}  // namespace MirvaneSDKSlim
