#pragma once

#include "engine/base/Curve.h"
#include "framework/presentation/animators/AnimatorBase.h"

namespace engine {
class Image;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace MirvaneSDKSlim {

/// Moves its rectangle's anchored position, always from where it first stood.
class AnchorMover final : public AnimatorBase {
public:
    engine::Vec3 FinalPosition;

private:
    void capture() override;
    void restore() override;
    engine::Tween build() override;

    engine::Vec3 m_InitialPosition;
};

/// Moves its object, always from where it first stood.
class Mover final : public AnimatorBase {
public:
    bool IsLocal = false;
    engine::Vec3 FinalPosition;

private:
    void capture() override;
    void restore() override;
    engine::Tween build() override;

    engine::Vec3 m_InitialPosition;
};

/// Turns its object about its own axes, on from where it is.
class Rotator final : public AnimatorBase {
public:
    int ExecutionOrder() const override;
    /// Makes the present rotation the one that a reset restores.
    void SetInitialValues() { capture(); }

    bool IsLocal = true;
    engine::Vec3 FinalLocalRotation;  ///< Degrees to turn by.

private:
    void capture() override;
    void restore() override;
    engine::Tween build() override;

    engine::Quat m_InitialRotation;
};

/// Scales its object, on from the scale it has.
class Scaler final : public AnimatorBase {
public:
    engine::Vec3 FinalScale;
    bool SetInitialScaleStart = false;  ///< Each start begins at InitialScale instead.
    engine::Vec3 InitialScale;

private:
    void capture() override;
    void restore() override;
    engine::Tween build() override;

    engine::Vec3 m_InitialScale;
};

/// Blends a label's colour.
class TextBlinker final : public AnimatorBase {
public:
    engine::Color Initial;
    engine::Color Final;
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Text> TextZarn;  ///< Used where Text is not set.

private:
    void capture() override { restore(); }
    void restore() override;
    engine::Tween build() override;
};

}  // namespace MirvaneSDKSlim

/// Runs the colour of the sprite renderer, or else the image, on its object along a gradient.
class SpriteColorChanger final : public MirvaneSDKSlim::AnimatorBase {
public:
    engine::Gradient m_Gradient;

private:
    void ValidateHook() override;
    void restore() override { showColorAt(0); }
    engine::Tween build() override;

    void showColorAt(float i_Time);

    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    engine::Ref<engine::Image> m_Image;
};
