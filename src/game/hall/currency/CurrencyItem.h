#pragma once

#include "engine/physics/ContactHooks.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/Sdk.h"
#include "framework/core/pool/PoolType.h"
#include "framework/core/storage/CollectableType.h"
#include "game/hall/currency/FloorPickups.h"

namespace engine {
class MeshRenderer;
class Rigidbody;
}  // namespace engine

class ExtraGravity;

/// Pooled money: it is thrown, lies on the floor until the player comes near, flies to them, and is credited once.
class CurrencyItem : public engine::Component {
public:
    std::vector<engine::MeshPtr> m_Meshes;  ///< One for each denomination.

    /// Throws an item that has just been taken from the pool. In the hidden hall the throw waits for the hall's return.
    void Spawn(int i_ValueId);
    /// The impulse alone, with a random spin.
    void Spawn(const engine::Vec3& i_Direction);
    virtual void SetValue(int i_ValueId);
    virtual void OnCollected(engine::SceneObject* i_CollectTransform);
    /// Lays down, or throws again, one that was kept on the floor under that number.
    void Restore(int i_Number, const FloorPickups::Pickup& i_Pickup);

    int Value() const { return m_Value; }
    bool IsCollectEnabled() const { return m_IsCollectEnabled; }

protected:
    virtual ePoolType m_PoolType() const { return ePoolType::CashItem; }
    virtual sdk::eCollectableType m_CollectableType() const { return sdk::eCollectableType::Cash; }
    virtual void onCollectComplete();

    /// Ends all that the throw began, and takes the item out of the physics.
    void leaveFloor();

    int m_Value = 0;

private:
    void AttachHook() override;
    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    bool isFalling() const;
    void launch();
    void setColliders(bool i_AreEnabled);
    void enableColliders() { setColliders(true); }
    void enableCollection();
    void setKinematic();
    void settle();
    /// Stores where it lies now, or is thrown from.
    void keep(bool i_IsAtRest);
    void forget();

    engine::Ref<engine::Rigidbody> m_Body;
    engine::Ref<engine::MeshRenderer> m_Renderer;
    engine::Ref<engine::MeshRenderer> m_MeshFilter;
    std::vector<engine::Ref<engine::Collider>> m_Colliders;
    engine::Ref<ExtraGravity> m_Gravity;  ///< Enabled while the item falls.
    bool m_IsCollectEnabled = false;
    bool m_IsThrowOwed = false;
    int m_ValueId = 0;
    int m_FloorNumber = -1;  ///< Its key in the store, while it lies in the hall.
    engine::Tween m_JumpTween;
};

class CashItem final : public CurrencyItem {
public:
    void SetValue(int i_ValueId) override;
    /// Flies into what is being bought. It cannot be collected on the way, and credits nothing.
    void UnlockJump(engine::SceneObject* i_Target, engine::Action<> i_OnComplete);

private:
    void onCollectComplete() override;

    engine::Tween m_UnlockJumpTween;
};

class CouponItem final : public CurrencyItem {
public:
    void SetValue(int i_ValueId) override;

private:
    ePoolType m_PoolType() const override { return ePoolType::CouponItem; }
    sdk::eCollectableType m_CollectableType() const override { return sdk::eCollectableType::Coupon; }
    void onCollectComplete() override;
};

/// Pulls a thrown item down harder than gravity alone, in each physics step while it is enabled. Items at rest keep it
/// disabled, so that the hundreds on the floor cost no physics step.
class ExtraGravity final : public engine::Component {
private:
    void ValidateHook() override;
    void PhysicsStepHook() override;

    engine::Ref<engine::Rigidbody> m_Body;
};

/// The trigger, carried by the player, that draws pickups in.
class CurrencyCollector final : public engine::Component, public engine::TriggerHooks {
private:
    void TriggerEnterHook(engine::Collider& i_Other) override;
};
