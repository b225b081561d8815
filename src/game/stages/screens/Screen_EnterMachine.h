#pragma once

#include "framework/core/screens/MenuScreenBase.h"

namespace engine {
class RectTransform;
}

/// The iris that covers the way into a machine and the way out. It closes itself.
class Screen_EnterMachine final : public sdk::MenuScreenBase {
public:
    // Raised as the transition starts.
    static inline engine::StaticEvent<> OnExitMachine;
    static inline engine::StaticEvent<> OnEnterMachine;
    /// Which way the next opening plays.
    static inline engine::PerRun<bool> IsEnterMachine{false};

    engine::Ref<engine::RectTransform> m_Circle;
    engine::Ref<engine::CanvasGroup> m_CanvasAlpha;

    /// Lets a running transition play to its end.
    void Reset() override;

private:
    void EnableHook() override;

    void enterMachine();
    void exitMachine();
    void openWindow(float i_FadeSeconds, engine::eEase i_FadeEase);

    bool m_IsPlaying = false;
};
