#pragma once

#include "engine/physics/Space.h"
#include "engine/physics/bullet/Solid.h"

class btTypedConstraint;

namespace engine {

class Dynamics;

/// The Bullet world. Each step it walks over all of its objects, so it holds the moving bodies only. Colliders stand in
/// its broad phase alone, where the bodies still find them, and join it just for a step in which they move.
class Space3D final : public Space {
public:
    static Space3D& Get() { return Services::Get<Space3D>(); }

    Space3D();
    ~Space3D() override;

    void Run(ePhase i_Phase) override;

    void Park(Solid& io_Solid);
    void Unpark(Solid& io_Solid);
    /// After a parked solid has been given a new pose.
    void Moved(Solid& io_Solid);
    /// In the next step a parked solid travels from its last pose to its present one, and wakes and pushes bodies.
    void Sweep(Solid& io_Solid);
    void FindOverlaps(const Solid& i_Solid);

    void Enlist(Dynamics& i_Body) { m_Bodies.push_back(&i_Body); }
    void Dismiss(Dynamics& i_Body) { std::erase(m_Bodies, &i_Body); }
    /// The joint may be null.
    void AddBody(Solid& io_Solid, btTypedConstraint* i_Joint);
    void RemoveBody(Solid& io_Solid, btTypedConstraint* i_Joint);

private:
    struct Bullet;

    void simulate(ContactList& o_Collisions) override;
    void stepWorld();
    void listCollisions(ContactList& o_Collisions) const;

    std::unique_ptr<Bullet> m_Bullet;
    std::vector<Dynamics*> m_Bodies;
    std::vector<Solid*> m_Sweeping;
};

}  // namespace engine
