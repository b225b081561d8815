#pragma once

#include "engine/base/Action.h"
#include "engine/scene/Services.h"

#include <vector>

namespace platform {

/// Answers that are held back until a later frame, as those of a real service are.
class LateAnswers final : engine::System {
public:
    /// Runs in the first frame after that many real seconds.
    void Add(engine::Action<> i_Answer, float i_Seconds = 0);

private:
    struct Answer {
        double Due;
        engine::Action<> Give;
    };

    void Run(engine::ePhase i_Phase) override;

    std::vector<Answer> m_Answers;
};

}  // namespace platform
