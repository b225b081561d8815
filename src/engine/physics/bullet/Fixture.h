#pragma once

#include "engine/physics/bullet/Solid.h"

namespace engine {

class Rigidbody;

/// A collider's presence in the 3D space. On a moving body it is a mere probe: `Dynamics` does the colliding.
class Fixture final : public ColliderBase::Presence {
public:
    explicit Fixture(Collider& i_Collider) : m_Collider(i_Collider) {}

    SceneObject* Insert() override;
    void Follow() override;
    void Remove() override;
    void FindOverlaps() const override;

private:
    void park(const Volume& i_Volume);
    void reshapeBody() const;

    Collider& m_Collider;
    Ref<Rigidbody> m_Body;
    Solid m_Solid;
    bool m_Pushes = false;
};

}  // namespace engine
