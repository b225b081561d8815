#pragma once

#include "engine/physics/Collider2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

/// A collider's presence in the 2D space: a Box2D body of its own, which is static unless it drives its object.
class Fixture2D final : public ColliderBase::Presence {
public:
    explicit Fixture2D(Collider2D& i_Collider) : m_Collider(i_Collider) {}

    static Collider2D& ColliderOf(b2Fixture& i_Fixture);

    SceneObject* Insert() override;
    void Follow() override;
    void Remove() override;
    void FindOverlaps() const override;

    // Only for one that drives its object.
    void BeforeStep();
    void AfterStep();

private:
    Vec2 center() const;
    void takeShape(Vec2 i_Scale);

    Collider2D& m_Collider;
    Ref<Rigidbody2D> m_Driven;
    b2Body* m_Body = nullptr;  ///< The world owns it.
    Vec2 m_Scale;
};

}  // namespace engine
