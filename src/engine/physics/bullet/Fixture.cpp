/*
 * Places a collider's solid among those parked in the 3D space and lets it follow its object.
 * Solid colliders that no simulated body carries push others; the rest are probes for overlap
 * tests. When a solid collider comes, goes or changes shape, its body is told to rebuild.
 */
#include "engine/physics/bullet/Fixture.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Space3D.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Metres in one step. What moves further was put there, and must not kick the bodies that it lands among.
constexpr float c_LONGEST_SWEEP = 0.5f;

}  // namespace

SceneObject* Fixture::Insert()
{
    m_Body = m_Collider.Owner()->GetInParents<Rigidbody>();
    m_Pushes = !m_Collider.m_IsTrigger && !(m_Body && m_Body->isSimulated());
    const eRole solidRole = m_Body ? eRole::Kinematic : eRole::Scenery;
    m_Solid.Represent(&m_Collider, m_Pushes ? solidRole : eRole::Probe);
    park(m_Collider.WorldVolume());
    reshapeBody();
    return m_Body ? m_Body->Owner() : nullptr;
}

void Fixture::Follow()
{
    Space3D& space = Space3D::Get();
    const Volume volume = m_Collider.WorldVolume();
    // A shape can be replaced only while the solid is out of the world, so it is taken out and
    // parked again.
    if (!m_Solid.HasShapeOf(volume)) {
        space.Unpark(m_Solid);
        park(volume);
        return;
    }

    const btTransform pose = ToBullet(volume.Center, volume.Rotation);
    // A short move leaves the interpolation pose behind, and the gap between the two poses tells
    // how the solid moved. `Teleport` sets both, which leaves no gap.
    if (pose.getOrigin().distance(m_Solid.getWorldTransform().getOrigin()) > c_LONGEST_SWEEP)
        m_Solid.Teleport(pose);
    else
        m_Solid.setWorldTransform(pose);
    space.Moved(m_Solid);
    if (m_Pushes)
        space.Sweep(m_Solid);
}

void Fixture::Remove()
{
    // Without a broadphase handle the solid is not parked, as before the first `Insert`.
    if (!m_Solid.getBroadphaseHandle())
        return;
    Space3D::Get().Unpark(m_Solid);
    // `m_Body` is still the one from the last `Insert`, so a collider that changes bodies tells
    // the old one here and the new one in `Insert`.
    reshapeBody();
}

void Fixture::FindOverlaps() const
{
    Space3D::Get().FindOverlaps(m_Solid);
}

void Fixture::park(const Volume& i_Volume)
{
    m_Solid.SetShape(i_Volume);
    m_Solid.Teleport(ToBullet(i_Volume.Center, i_Volume.Rotation));
    Space3D::Get().Park(m_Solid);
    if (m_Pushes)
        Space3D::Get().Sweep(m_Solid);
}

void Fixture::reshapeBody() const
{
    if (m_Body && !m_Collider.m_IsTrigger)
        m_Body->reshape();
}

}  // namespace engine
