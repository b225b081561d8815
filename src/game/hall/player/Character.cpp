/*
 * Stores the animator it is handed and looks up the body from its own object.
 */
#include "game/hall/player/Character.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

void Character::SetAnimator(engine::Animator* i_Animator)
{
    m_OwnAnimator = i_Animator;
}

void Character::SetRefs()
{
    m_Body = GetInChildren<engine::Rigidbody>();
}
