#include "framework/presentation/animators/Animators.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/ExecutionOrder.h"

namespace MirvaneSDKSlim {

using namespace engine;

void AnchorMover::capture()
{
    m_InitialPosition = Get<RectTransform>()->AnchoredPosition3D();
}

void AnchorMover::restore()
{
    Get<RectTransform>()->SetAnchoredPosition3D(m_InitialPosition);
}

Tween AnchorMover::build()
{
    restore();
    return tween::AnchoredMove3D(Get<RectTransform>(), FinalPosition, Duration).Relative(IsRelative);
}

void Mover::capture()
{
    m_InitialPosition = IsLocal ? Owner()->LocalPosition() : Owner()->Position();
}

void Mover::restore()
{
    IsLocal ? Owner()->SetLocalPosition(m_InitialPosition) : Owner()->SetPosition(m_InitialPosition);
}

Tween Mover::build()
{
    restore();
    return (IsLocal ? tween::LocalMove : tween::Move)(Owner(), FinalPosition, Duration).Relative(IsRelative);
}

int Rotator::ExecutionOrder() const
{
    return eExecutionOrder::Animator;
}

void Rotator::capture()
{
    m_InitialRotation = IsLocal ? Owner()->LocalRotation() : Owner()->Rotation();
}

void Rotator::restore()
{
    IsLocal ? Owner()->SetLocalRotation(m_InitialRotation) : Owner()->SetRotation(m_InitialRotation);
}

Tween Rotator::build()
{
    const auto rotate = IsLocal ? tween::LocalRotate : tween::Rotate;
    return rotate(Owner(), FinalLocalRotation, Duration, tween::eRotateMode::LocalAxisAdd);
}

void Scaler::capture()
{
    m_InitialScale = Owner()->LocalScale();
}

void Scaler::restore()
{
    Owner()->SetLocalScale(m_InitialScale);
}

Tween Scaler::build()
{
    if (SetInitialScaleStart)
        Owner()->SetLocalScale(InitialScale);
    return tween::Scale(Owner(), FinalScale, Duration)
        .Relative(IsRelative)
        .UpdateIn(UpdateType)
        .Unscaled(UpdateFrameIndependant);
}

void TextBlinker::restore()
{
    if (Graphic* label = Text ? Text : TextZarn)
        label->SetColor(Initial);
}

Tween TextBlinker::build()
{
    Graphic* label = Text ? Text : TextZarn;
    return label ? tween::Tint(label, Final, Duration) : engine::Tween();
}

}  // namespace MirvaneSDKSlim

void SpriteColorChanger::ValidateHook()
{
    m_SpriteRenderer = Get<engine::SpriteRenderer>();
    m_Image = Get<engine::Image>();
}

engine::Tween SpriteColorChanger::build()
{
    restore();
    return tween::Value(this, 0, 1, Duration, {this, &SpriteColorChanger::showColorAt})
        .UpdateIn(UpdateType)
        .Unscaled(UpdateFrameIndependant);
}

void SpriteColorChanger::showColorAt(float i_Time)
{
    if (m_SpriteRenderer)
        m_SpriteRenderer->SetColor(m_Gradient.Evaluate(i_Time));
    else if (m_Image)
        m_Image->SetColor(m_Gradient.Evaluate(i_Time));
}
