/*
 * Remembers where the pieces of the broken model belong, then on demand shows them in place of the
 * whole one and throws them apart. SetRefs has to fill the list before Explode can throw anything.
 * A reset only swaps the models back; the scattered pieces are put together again by the next
 * Explode.
 */
#include "framework/presentation/effects/ExplodingObjectBase.h"

#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "framework/presentation/FindReference.h"

namespace MirvaneSDKSlim {

using namespace engine;

void ExplodingObjectBase::SetRefs()
{
    FindReference(Model, this, {"Model"});
    FindReference(ExplodedModel, this, {"Exploded Model"});
    m_Pieces.clear();
    if (!ExplodedModel)
        return;
    // The positions read here count as the assembled ones, so this must not run while the pieces
    // lie scattered.
    for (SceneObject* piece : ExplodedModel->Children()) {
        m_Pieces.push_back({piece->GetOrAdd<Rigidbody>(), piece->LocalPosition()});
        m_Pieces.back().Body->SetKinematic(true);
    }
}

void ExplodingObjectBase::Explode(Vec3 i_ExplosionCenter)
{
    showPieces(true);
    for (const auto& [body, position] : m_Pieces) {
        body->Owner()->SetLocalPosition(position);
        // Only the position is recorded, so an assembled piece must have no local rotation of its
        // own.
        body->Owner()->SetLocalRotation(c_IDENTITY);
        // A kinematic body does not respond to impulses, so this has to come before the throw.
        body->SetKinematic(false);
        body->SetVelocity(c_ZERO);
        body->SetAngularVelocity(c_ZERO);
        throwPiece(*body, i_ExplosionCenter);
    }
}

void ExplodingObjectBase::showPieces(bool i_AreShown)
{
    if (!Model || !ExplodedModel)
        return;
    Model->SetActive(!i_AreShown);
    ExplodedModel->SetActive(i_AreShown);
}

void ExplodingObjectBase::throwPiece(Rigidbody& io_Body, Vec3 i_Center) const
{
    Random& random = Random::Game();
    const auto within = [&](float i_Bound) { return random.Range(-i_Bound, i_Bound); };
    const float force = random.Range(ExplosionForceRange);
    const float lift = random.Range(ExplosionUpModifierRange);
    io_Body.AddExplosionForce(force, i_Center, ExplosionRadius, lift, eForceMode::Impulse);
    io_Body.AddForce(c_RIGHT * within(HorizontalForce), eForceMode::Impulse);
    io_Body.AddTorque(Vec3{within(Torque), within(Torque), within(Torque)}, eForceMode::Impulse);
}

}  // namespace MirvaneSDKSlim
