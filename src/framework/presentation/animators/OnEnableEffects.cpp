#include "framework/presentation/animators/OnEnableEffects.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/presentation/FindReference.h"

void FadeInOnEnable::ValidateHook()
{
    sdk::FindReference(m_CanvasGroup, this);
}

void FadeInOnEnable::CreateHook()
{
    m_CanvasGroup->SetAlpha(0);
}

void FadeInOnEnable::EnableHook()
{
    m_FadeTween.Kill();
    m_FadeTween =
        tween::Fade(m_CanvasGroup.Get(), 1, m_FadeInDuration).From(0.f).Delay(m_FadeInDelay).Ease(m_FadeInEase);
}

void ScaleOnEnable::CreateHook()
{
    m_OriginalScale = Owner()->LocalScale();
}

void ScaleOnEnable::EnableHook()
{
    m_ScaleTween.Kill();
    m_ScaleTween =
        tween::Scale(Owner(), m_OriginalScale, m_ScaleDuration).From(0.f).Delay(m_ScaleDelay).Ease(m_ScaleEase);
}
