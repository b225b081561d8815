#pragma once

#include "engine/animation/AnimationClip.h"

#include <memory>
#include <optional>

namespace engine {

/// States are indices of clips, and parameters of names, in the controller.
struct Transition {
    struct Condition {
        int Parameter;
        int Value;
    };

    std::optional<int> From;
    int To = 0;
    std::optional<int> Trigger;
    std::vector<Condition> Conditions;
    float ExitProgress = 0;  ///< In lengths of the clip that it leaves.
    float FadeSeconds = 0.15f;
};

/// Clips and the ways between them, shared by all animators that play them; docs/animation.md gives the format.
class AnimatorController {
public:
    /// A node, and the parts of its pose that any clip changes. The others are left to the game's code.
    struct Node {
        std::string Name;
        bool Moves;
        bool Turns;
        bool Grows;
    };

    /// Reads the file once a run. Throws DataError.
    static std::shared_ptr<const AnimatorController> Load(std::string_view i_Name);
    explicit AnimatorController(const Json& i_Json);

    const std::vector<AnimationClip>& Clips() const { return m_Clips; }
    const std::vector<Node>& Nodes() const { return m_Nodes; }
    const std::vector<std::string>& Parameters() const { return m_Parameters; }
    const std::vector<Transition>& Transitions() const { return m_Transitions; }
    int DefaultState() const { return m_DefaultState; }

private:
    void readClips(const Json& i_Json, std::vector<std::string>& io_Nodes, int i_Depth);
    Transition readTransition(const Json& i_Json);
    int stateOf(const Json& i_Name) const;
    int parameterOf(const std::string& i_Name);
    bool isAnimated(size_t i_Node, eOffset i_Offset) const;

    std::vector<AnimationClip> m_Clips;
    std::vector<Node> m_Nodes;
    std::vector<std::string> m_Parameters;
    std::vector<Transition> m_Transitions;
    int m_DefaultState = 0;
};

}  // namespace engine
