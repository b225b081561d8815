#pragma once

#include "engine/physics/Space.h"

class b2World;

namespace engine {

class Fixture2D;

/// The Box2D world. Triggers make no contacts in it; they only use its broad phase.
class Space2D final : public Space {
public:
    static Space2D& Get() { return Services::Get<Space2D>(); }

    Space2D();
    ~Space2D() override;

    b2World& World();
    /// For a fixture that drives its object.
    void Enlist(Fixture2D& i_Fixture) { m_Drivers.push_back(&i_Fixture); }
    void Dismiss(Fixture2D& i_Fixture) { std::erase(m_Drivers, &i_Fixture); }

private:
    struct Box2D;

    void simulate(ContactList& o_Collisions) override;

    std::unique_ptr<Box2D> m_Box2D;
    std::vector<Fixture2D*> m_Drivers;
};

}  // namespace engine
