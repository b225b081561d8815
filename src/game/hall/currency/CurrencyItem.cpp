/*
 * Takes a pickup through its life: thrown, solid, collectable, at rest, drawn to the player and
 * credited. Named delayed calls drive the steps after a throw; Spawn, Restore, OnCollected and
 * UnlockJump all use leaveFloor to cancel them and start from a still item that nothing can touch.
 * A record in FloorPickups runs alongside: it is written at the throw, rewritten at rest and
 * dropped when the flight to the player lands.
 */
#include "game/hall/currency/CurrencyItem.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/sound/SoundManager.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/collectables/CollectableManager.h"
#include "game/hall/ArcFlight.h"
#include "game/hall/HallServices.h"
#include "game/hall/customers/CustomerManager.h"
#include "game/hall/player/Player.h"

using namespace engine;

namespace {

constexpr float c_SOLID_AFTER = 0.05f;
constexpr float c_COLLECTABLE_AFTER = 0.5f;
constexpr float c_AT_REST_AFTER = 3;
constexpr float c_BLINK = 0.01f;

const CommonData& common()
{
    return hall::Tuning().Currency.Common;
}

}  // namespace

void CurrencyItem::AttachHook()
{
    Owner()->Add<ExtraGravity>()->SetEnabled(false);
}

void CurrencyItem::ValidateHook()
{
    m_Body = GetInChildren<Rigidbody>();
    m_Renderer = GetInChildren<MeshRenderer>();
    m_MeshFilter = GetInChildren<MeshFilter>();
    m_Colliders = Owner()->GetAllInChildren<Collider>();
    m_Gravity = Get<ExtraGravity>();
}

void CurrencyItem::EnableHook()
{
    Owner()->SetLocalScale(c_ONE);
    // Three cases on becoming live: a throw asked for while hidden starts now, an interrupted fall
    // gets a fresh 3 s to settle, and an item at rest stays as it is.
    if (m_IsThrowOwed)
        launch();
    else if (isFalling())
        CallLater("setKinematic", c_AT_REST_AFTER, &CurrencyItem::settle);
}

void CurrencyItem::DisableHook()
{
    // Nothing falls while the hall is hidden, so the item would freeze in the air.
    CancelCall("setKinematic");
    // An item that is still active itself was only hidden along with a parent, so it keeps its
    // state for the return. One that was switched off itself drops everything.
    if (!Owner()->IsActiveSelf())
        leaveFloor();
}

bool CurrencyItem::isFalling() const
{
    // launch enables ExtraGravity and setKinematic disables it, so its state doubles as the flag
    // for a fall.
    return m_Gravity->IsEnabled();
}

void CurrencyItem::SetValue(int i_ValueId)
{
    m_ValueId = i_ValueId;
    m_MeshFilter->SetSharedMesh(m_Meshes.at(i_ValueId));
}

void CurrencyItem::Spawn(int i_ValueId)
{
    SetValue(i_ValueId);
    // Has to precede the next line, since leaveFloor clears m_IsThrowOwed.
    leaveFloor();
    m_IsThrowOwed = true;
    // Stored as falling, at the place of the throw, so a game closed before the item settles
    // throws it again from there.
    keep(false);
    if (IsLive())
        launch();
}

void CurrencyItem::Restore(int i_Number, const FloorPickups::Pickup& i_Pickup)
{
    // Set first, so that the keep within Spawn rewrites the existing record instead of adding a
    // second.
    m_FloorNumber = i_Number;
    Owner()->SetRotation(i_Pickup.Rotation);
    if (!i_Pickup.IsAtRest)
        return Spawn(i_Pickup.ValueId);
    SetValue(i_Pickup.ValueId);
    leaveFloor();
    enableCollection();
}

void CurrencyItem::launch()
{
    m_IsThrowOwed = false;
    m_Gravity->SetEnabled(true);
    m_Body->SetKinematic(false);
    // The colliders stay off until 0.05 s, collection opens at 0.5 s, and the item settles at 3 s
    // whether or not it has stopped moving.
    CallLater("enableCollection", c_COLLECTABLE_AFTER, &CurrencyItem::enableCollection);
    CallLater("enableColliders", c_SOLID_AFTER, &CurrencyItem::enableColliders);
    CallLater("setKinematic", c_AT_REST_AFTER, &CurrencyItem::settle);

    Random& random = Random::Game();
    const float pitch = random.Range(common().MinMaxThrowAngle);
    const auto heading = static_cast<float>(random.Range(0, 360));
    Spawn(Euler(pitch, heading, 0) * c_UP * random.Range(common().MinMaxThrowForce));
}

void CurrencyItem::Spawn(const Vec3& i_Direction)
{
    Vec3 torque;
    for (int axis = 0; axis < Vec3::length(); ++axis)
        torque[axis] = Random::Game().Range(common().ThrowTorqueMin[axis], common().ThrowTorqueMax[axis]);
    m_Body->AddForce(i_Direction, eForceMode::Impulse);
    m_Body->AddRelativeTorque(torque, eForceMode::Impulse);
}

void CurrencyItem::setColliders(bool i_AreEnabled)
{
    for (Collider* collider : m_Colliders)
        collider->SetEnabled(i_AreEnabled);
}

// Off and on again, so that an item already within the collector's reach enters it anew.
void CurrencyItem::enableCollection()
{
    m_IsCollectEnabled = true;
    setColliders(false);
    CallLater("enableColliders", c_BLINK, &CurrencyItem::enableColliders);
}

void CurrencyItem::setKinematic()
{
    m_Gravity->SetEnabled(false);
    m_Body->SetKinematic(true);
}

void CurrencyItem::settle()
{
    setKinematic();
    keep(true);
}

void CurrencyItem::keep(bool i_IsAtRest)
{
    const FloorPickups::Pickup pickup{.Currency = m_CollectableType(),
                                      .ValueId = m_ValueId,
                                      .Position = Owner()->Position(),
                                      .Rotation = Owner()->Rotation(),
                                      .IsAtRest = i_IsAtRest};
    if (m_FloorNumber < 0)
        m_FloorNumber = FloorPickups::Instance()->Keep(pickup);
    else
        FloorPickups::Instance()->Update(m_FloorNumber, pickup);
}

void CurrencyItem::forget()
{
    if (m_FloorNumber >= 0)
        FloorPickups::Instance()->Forget(m_FloorNumber);
    m_FloorNumber = -1;
}

// Leaves m_FloorNumber alone: a pickup on its way to the player still has its record, so a game
// closed in mid-flight brings it back instead of losing it.
void CurrencyItem::leaveFloor()
{
    CancelCalls();
    m_JumpTween.Kill();
    m_IsCollectEnabled = m_IsThrowOwed = false;
    setColliders(false);
    setKinematic();
}

void CurrencyItem::OnCollected(SceneObject* i_CollectTransform)
{
    // Clears m_IsCollectEnabled, so a second touch during the flight cannot start another
    // collection.
    leaveFloor();
    m_JumpTween = ArcFlight::ToCollector().Start(Owner(), i_CollectTransform);
    m_JumpTween.OnComplete({this, &CurrencyItem::onCollectComplete});
}

void CurrencyItem::onCollectComplete()
{
    // A number left on the pooled object would make its next throw overwrite a record that may by
    // then belong to another pickup.
    forget();
    sdk::StorageManager::Instance()->AddCollectable(m_CollectableType(), m_Value);
    hall::ReturnToPool(m_PoolType(), Owner());
    hall::PlayHaptic(platform::eHaptic::LightImpact);
    sdk::CollectableManager::Instance()->ShowEarnMessage(
        m_CollectableType(), m_Value, sdk::CollectableManager::EarnAnim::Currency,
        CustomerManager::Instance()->Player()->SpawnPoint()->Position());
}

void CashItem::SetValue(int i_ValueId)
{
    m_Value = hall::Tuning().Currency.Cash.GetValue(i_ValueId);
    CurrencyItem::SetValue(i_ValueId);
}

void CashItem::onCollectComplete()
{
    sdk::SoundManager::Instance()->PlayCollectCash();
    CurrencyItem::onCollectComplete();
}

void CashItem::UnlockJump(SceneObject* i_Target, Action<> i_OnComplete)
{
    leaveFloor();
    sdk::SoundManager::Instance()->PlayCashItemLandOnUnlocking();
    m_UnlockJumpTween.Kill();
    m_UnlockJumpTween = ArcFlight::ToUnlock().Start(Owner(), i_Target).OnComplete([this, i_OnComplete] {
        hall::PlayHaptic(platform::eHaptic::LightImpact);
        // The item is back in the pool before the callback runs, so the callback must not count on
        // it.
        hall::ReturnToPool(m_PoolType(), Owner());
        i_OnComplete();
    });
}

void CouponItem::SetValue(int i_ValueId)
{
    m_Value = hall::Tuning().Currency.Coupon.GetValue(i_ValueId);
    CurrencyItem::SetValue(i_ValueId);
}

void CouponItem::onCollectComplete()
{
    sdk::SoundManager::Instance()->PlayCollectCoupon();
    CurrencyItem::onCollectComplete();
}

void ExtraGravity::ValidateHook()
{
    m_Body = GetInChildren<Rigidbody>();
}

void ExtraGravity::PhysicsStepHook()
{
    m_Body->AddForce(-c_UP * common().AdditionalGravityForce);
}

void CurrencyCollector::TriggerEnterHook(Collider& i_Other)
{
    auto* item = i_Other.Get<CurrencyItem>();
    // An entry that comes too early is ignored and not remembered; the collider blink in
    // enableCollection brings the item back here.
    if (item && item->IsCollectEnabled())
        item->OnCollected(Owner());
}
