#pragma once

#include "engine/physics/ColliderBase.h"

namespace engine {

class Fixture2D;

/// A solid or a trigger in the world's x and y; z is ignored. It belongs to the nearest `Rigidbody2D` on its object or
/// above it; without one it is scenery.
class Collider2D : public ColliderBase {
public:
    Vec2 m_Offset;

protected:
    /// At one scale: a circle if it has a radius, else a box.
    struct Outline {
        Vec2 HalfSize;
        float Radius = 0;
    };

    explicit Collider2D(Vec2 i_Offset);

private:
    friend class Fixture2D;

    virtual Outline measure(Vec2 i_Scale) const = 0;

    Space& space() const override;
    void introduce(Component& i_Listener, eContact i_Contact) override;
};

class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 i_Size = {1, 1}, Vec2 i_Offset = {}) : Collider2D(i_Offset), m_Size(i_Size) {}

    Vec2 m_Size;

private:
    Outline measure(Vec2 i_Scale) const override;
};

class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(float i_Radius = 0.5f, Vec2 i_Offset = {}) : Collider2D(i_Offset), m_Radius(i_Radius) {}

    float m_Radius;

private:
    Outline measure(Vec2 i_Scale) const override;
};

}  // namespace engine
