/*
 * Turns a held touch into walking. A press starts the run animation and the step sounds, each
 * physics step then steers the body from the joystick, and a release brings back the standing
 * animation and silence. The animator is looked up again on each use, because the skin selector
 * decides which one is active. Touching a door plays a sound and a haptic, after which doors stay
 * quiet for a while.
 */
#include "game/hall/player/Player.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "framework/core/input/InputManager.h"
#include "framework/core/sound/SoundManager.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/HallServices.h"
#include "game/hall/player/Door.h"
#include "services/monetisation/skins/SkinSelector.h"

using namespace engine;

namespace {

// Compared with a squared length, so it stands for a push of 0.00001. A shorter push has no usable
// direction for LookRotation, and the body then keeps its facing.
constexpr float c_LEAST_SQUARED_PUSH = 1e-10f;
constexpr float c_DOOR_SILENCE = 1;
constexpr int c_DEBUG_AMOUNT = 10000;

}  // namespace

Animator* Player::m_Animator() const
{
    return m_SkinSelector->ActiveAnimator();
}

void Player::SetRefs()
{
    Character::SetRefs();
    m_SkinSelector = GetInChildren<SkinSelector>();
    m_SpawnPoint = Owner()->FindDescendant("Spawn Point");
    m_StepsSource = Owner()->FindDescendant("Steps Audio Source")->Get<AudioSource>();
}

void Player::EnableHook()
{
    sdk::InputManager::OnInputDown.Add(this, &Player::onMousedDown);
    sdk::InputManager::OnInputUp.Add(this, &Player::onMouseUp);
    // Cleared here as well as by the delayed call, so a player enabled again never starts with the
    // doors muted.
    m_IsDoorSoundPlayed = false;
}

void Player::DisableHook()
{
    sdk::InputManager::OnInputDown.Remove(this, &Player::onMousedDown);
    sdk::InputManager::OnInputUp.Remove(this, &Player::onMouseUp);
}

void Player::StartMoving()
{
    Character::StartMoving();
    // The opposite trigger is cleared first, so that a leftover request to stand can't compete
    // with the run. StopMoving mirrors this.
    m_Animator()->ResetTrigger("IsStand");
    m_Animator()->SetTrigger("IsRun");
    m_Animator()->SetInteger("RunType", hall::Tuning().Animations.PlayerRunClip);
    hall::PlayUnlessMuted(m_StepsSource);
}

void Player::StopMoving()
{
    Character::StopMoving();
    m_Animator()->ResetTrigger("IsRun");
    m_Animator()->SetTrigger("IsStand");
    m_Animator()->SetInteger("StandType", hall::Tuning().Animations.PlayerStandClip);
    // Walking scales the animator's speed by the push. Without this reset the standing clip would
    // keep the last walking pace.
    m_Animator()->SetSpeed(1);
    stopSteps();
}

void Player::stopSteps()
{
    m_StepsSource->Stop();
}

void Player::PhysicsStepHook()
{
    if (!IsMoving())
        return;
    // The finger may have lifted unheard, while the player was inside a machine.
    if (!sdk::InputManager::Instance()->IsInputDown())
        return StopMoving();
    // Effects may be switched off in the settings, with a second finger, while the player walks.
    if (sdk::SoundManager::Instance()->IsSFXMuted())
        stopSteps();

    const CharacterData& data = hall::Tuning().Character;
    const Vec2 push = sdk::InputManager::Instance()->JoystickDirection();
    // The push is laid on the ground and turned by the camera's yaw alone, so its pitch doesn't
    // matter. With the camera a quarter turn round, a push of (0, 1) becomes (1, 0, 0).
    m_MoveDirection = Euler(0, Camera::Main()->Owner()->EulerAngles().y, 0) * Vec3(push.x, 0, push.y);

    Vec3 velocity = m_Body->Rotation() * c_FORWARD * (glm::length(m_MoveDirection) * data.MoveSpeed);
    // The body keeps its own vertical speed, so falling isn't cancelled by walking.
    velocity.y = m_Body->Velocity().y;
    m_Body->SetVelocity(velocity);
    if (glm::dot(m_MoveDirection, m_MoveDirection) >= c_LEAST_SQUARED_PUSH)
        m_Body->SetRotation(Nlerp(m_Body->Rotation(), LookRotation(m_MoveDirection), data.RotationLerp));
    // Half the move speed plays the clip at 0.5. The vertical speed counts in the length too, and
    // the clamp holds the result at 1.
    m_Animator()->SetSpeed(Clamp01(glm::length(velocity) / data.MoveSpeed));
}

void Player::CollisionEnterHook(Collider& i_Other)
{
    if (i_Other.Tag() != Door::k_Tag || m_IsDoorSoundPlayed)
        return;
    m_IsDoorSoundPlayed = true;
    hall::PlayHaptic(platform::eHaptic::LightImpact);
    sdk::SoundManager::Instance()->PlayHitDoors();
    hall::Lasting(tween::DelayedCall(this, c_DOOR_SILENCE, [this] { m_IsDoorSoundPlayed = false; }));
}

void Player::addCollectables()
{
    // Cash is set but the others are added, so a second call leaves cash at 0 and brings the
    // coupons to 20000 above where they began.
    auto* storage = sdk::StorageManager::Instance();
    storage->SetCollectable(sdk::eCollectableType::Cash, 0);
    storage->AddCollectable(sdk::eCollectableType::Coupon, c_DEBUG_AMOUNT);
    storage->AddCollectable(sdk::eCollectableType::AdTicket, c_DEBUG_AMOUNT);
}
