/*
 * Keeps the body, animator and moving flag behind virtual methods that subclasses can extend.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

/// What the player and the customers share.
class Character : public engine::Component {
public:
    bool IsMoving() const { return m_IsMoving; }

protected:
    virtual engine::Animator* m_Animator() const { return m_OwnAnimator; }
    virtual void SetAnimator(engine::Animator* i_Animator);
    virtual void SetRefs();
    // Sets the flag only; nothing here moves the body.
    virtual void StartMoving() { m_IsMoving = true; }
    virtual void StopMoving() { m_IsMoving = false; }

    engine::Ref<engine::Rigidbody> m_Body;

private:
    // Final, so subclasses extend SetRefs instead and call the base version to get m_Body filled.
    void ValidateHook() final { SetRefs(); }

    engine::Ref<engine::Animator> m_OwnAnimator;
    bool m_IsMoving = false;
};
