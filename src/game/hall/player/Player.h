#pragma once

#include "engine/physics/ContactHooks.h"
#include "game/hall/player/Character.h"

namespace engine {
class AudioSource;
}

class SkinSelector;

/// Runs while a touch is held, always the way it faces: the joystick gives the speed and the turn.
class Player final : public Character, public engine::CollisionHooks {
public:
    /// Where the earn messages of pickups appear.
    engine::SceneObject* SpawnPoint() const { return m_SpawnPoint; }

    /// For debugging: no cash, but plenty of coupons and tickets.
    void addCollectables();

private:
    engine::Animator* m_Animator() const override;
    void SetRefs() override;
    void EnableHook() override;
    void DisableHook() override;
    void StartMoving() override;
    void StopMoving() override;
    void PhysicsStepHook() override;
    void CollisionEnterHook(engine::Collider& i_Other) override;

    void onMousedDown(engine::Vec2 /*i_MousePosition*/) { StartMoving(); }
    void onMouseUp() { StopMoving(); }
    void stopSteps();

    engine::Vec3 m_MoveDirection;
    engine::Ref<engine::SceneObject> m_SpawnPoint;
    engine::Ref<engine::AudioSource> m_StepsSource;
    engine::Ref<SkinSelector> m_SkinSelector;
    bool m_IsDoorSoundPlayed = false;
};
