#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

/// Fades in, each time it is enabled, the first canvas group on or below its object.
class FadeInOnEnable final : public engine::Component {
public:
    float m_FadeInDelay = 0;
    float m_FadeInDuration = 0;
    engine::eEase m_FadeInEase{};
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;

private:
    void ValidateHook() override;
    void CreateHook() override;
    void EnableHook() override;

    engine::Tween m_FadeTween;
};

/// Grows its object from nothing each time it is enabled.
class ScaleOnEnable final : public engine::Component {
public:
    float m_ScaleDelay = 0;
    float m_ScaleDuration = 0;
    engine::eEase m_ScaleEase{};

private:
    void CreateHook() override;
    void EnableHook() override;

    engine::Vec3 m_OriginalScale;
    engine::Tween m_ScaleTween;
};
