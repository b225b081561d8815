#pragma once

#include "engine/scene/Component.h"

namespace MirvaneSDKSlim {

enum class eUpdateType { Update, FixedUpdate, LateUpdate };

/// Spins its object about its own axes, by RotationVector × Speed degrees a second.
class SimpleRotator final : public engine::Component {
public:
    eUpdateType UpdateType = eUpdateType::Update;
    float Speed = 0;
    engine::Vec3 RotationVector;

private:
    void FrameHook() override { spinIn(eUpdateType::Update); }
    void PhysicsStepHook() override { spinIn(eUpdateType::FixedUpdate); }
    void LateFrameHook() override { spinIn(eUpdateType::LateUpdate); }

    void spinIn(eUpdateType i_Hook);
};

}  // namespace MirvaneSDKSlim

/// The same, always in the frame hook.
class SimpleRotatorV2 final : public engine::Component {
public:
    float Speed = 0;
    engine::Vec3 RotationVector;

private:
    void FrameHook() override;
};
