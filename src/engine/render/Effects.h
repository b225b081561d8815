#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Services.h"

#include <vector>

namespace engine {

class ParticleSystem;

/// Advances trails and particles, once everything has moved.
class Effects final : public System {
public:
    void Run(ePhase i_Phase) override;

private:
    std::vector<Ref<ParticleSystem>> m_Playing;
};

}  // namespace engine
