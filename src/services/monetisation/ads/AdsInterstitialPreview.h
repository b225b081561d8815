#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace MirvaneSDKSlim {

/// An overlay that counts 3, 2, 1 before an interstitial, so that no tap meant for the game lands on the ad.
class AdsInterstitialPreview final : public engine::Component {
public:
    engine::Event<> OnStep;  ///< A new number is showing.

    bool IsEnabled = true;  ///< Off, the ad shows at once.
    int StepCount = 3;
    float DelayPerStep = 0.5f;  ///< Real seconds.
    engine::Ref<engine::SceneObject> Root;
    engine::Ref<engine::Text> CountText;

    /// The ad is shown as 1 ends, and the overlay closes a step later. Calling again restarts the count.
    void Show(engine::Action<> i_ShowAdCallback = {}, engine::Action<> i_CloseCallback = {});
    void Close();
    bool IsShown() const;
    void SetRefs();

private:
    void ValidateHook() override { SetRefs(); }
    engine::Routine countDown();

    engine::Action<> m_ShowAdCallback;
    engine::Action<> m_CloseCallback;
};

}  // namespace MirvaneSDKSlim
