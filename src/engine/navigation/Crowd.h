#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Services.h"

#include <DetourCrowd.h>

namespace engine {

class Walker;

/// Moves the live agents by as many steps as physics took in this frame.
class Crowd final : public System {
public:
    static Crowd& Get() { return Services::Get<Crowd>(); }

    void Run(ePhase i_Phase) override;

    /// Takes the place of an earlier scene's.
    void SetGround(std::unique_ptr<NavMesh> i_Mesh, float i_Height);
    /// Null until a surface is baked.
    NavMesh* Mesh() const { return m_Mesh.get(); }
    float Height() const { return m_Height; }
    dtCrowd& Detour() { return m_Crowd; }

    void Enlist(Walker& i_Walker) { m_Walkers.push_back(&i_Walker); }
    void Dismiss(Walker& io_Walker);

private:
    void step();

    std::unique_ptr<NavMesh> m_Mesh;
    dtCrowd m_Crowd;
    std::vector<Walker*> m_Walkers;
    float m_Height = 0;
    int m_DueSteps = 0;
};

}  // namespace engine
