#pragma once

#include "engine/physics/bullet/Solid.h"

namespace engine {

class Rigidbody;

/// A collider's presence in the 3D space. On a moving body it is a mere probe: `Dynamics` does the colliding.
class Fixture {
public:
    explicit Fixture(Collider& i_Collider) : m_Collider(i_Collider) {}

    /// Answers the object of the collider's body.
    SceneObject* Insert();
    void Follow();
    void Remove();
    void FindOverlaps() const;

private:
    void park(const Volume& i_Volume);
    void reshapeBody() const;

    Collider& m_Collider;
    Ref<Rigidbody> m_Body;
    Solid m_Solid;
    bool m_Pushes = false;
};

}  // namespace engine
