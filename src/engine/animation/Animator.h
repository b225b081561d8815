#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

class AnimatorController;
class View;
struct Transition;

/// Plays a controller (see docs/animation.md) on the named nodes below its object, in scaled time. Their poses when the
/// object is validated are the rest pose. Disabling it restores that pose, the default state and the parameters.
class Animator final : public Component {
public:
    /// Only holds parameters.
    Animator();
    /// "people/customer" is assets/animations/people/customer.json. Throws DataError.
    explicit Animator(std::string_view i_Controller);
    explicit Animator(std::shared_ptr<const AnimatorController> i_Controller);

    /// A trigger stays set until a transition takes it. A parameter that the controller does not use is harmless.
    void SetTrigger(std::string_view i_Name) { SetBool(i_Name, true); }
    void ResetTrigger(std::string_view i_Name) { SetBool(i_Name, false); }
    void SetBool(std::string_view i_Name, bool i_Value) { SetInteger(i_Name, i_Value); }
    void SetInteger(std::string_view i_Name, int i_Value);
    /// A bool's value, or whether a trigger is set.
    bool Bool(std::string_view i_Name) const { return Integer(i_Name) != 0; }
    int Integer(std::string_view i_Name) const;

    /// Scales the clips' time, but not the cross-fades'.
    float Speed() const { return m_Speed; }
    void SetSpeed(float i_Speed) { m_Speed = std::max(i_Speed, 0.f); }

    /// The name of the clip that is playing or being faded to.
    const std::string& State() const;

    /// From now on, the nodes are left as they stand while the main camera cannot see the meshes below the object, with
    /// room for their moves, and posed again as soon as it can. The meshes are measured as they stand now.
    void CullOutOfView();

private:
    friend class AnimatorSystem;

    struct Parameter {
        int Value = 0;
        uint64_t WrittenAt = 0;
    };

    /// What a node is at rest, and what of it the controller animates.
    struct Node {
        Vec3 RestPosition;
        Quat RestRotation;
        Vec3 RestScale;
        bool Moves = false;
        bool Turns = false;
        bool Grows = false;
    };

    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    Parameter& parameterOf(std::string_view i_Name);
    /// Samples into the scratch pose, which the system lends to all, unless the view cannot see the object.
    void advance(float i_Seconds, std::vector<float>& io_Sampled, const View* i_View);
    void pose(std::vector<float>& io_Sampled);
    bool isCulledFrom(const View* i_View) const;
    bool isReady(const Transition& i_Transition) const;
    const Transition* nextTransition() const;
    void take(const Transition& i_Transition);
    void fade(std::span<float> io_Pose) const;
    void applyPose(std::span<const float> i_Pose);
    void findObjects();

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<std::string> m_ParameterNames;  ///< The controller's first, in its order.
    std::vector<Parameter> m_Parameters;        ///< In the order of the names.
    std::vector<Node> m_Nodes;
    std::vector<Ref<SceneObject>> m_NodeObjects;  ///< Null where the controller's node is missing.
    /// Those, while the tree stays at that version: a frame need not check the references.
    std::vector<SceneObject*> m_Objects;
    uint64_t m_ObjectsVersion = ~uint64_t{0};
    std::vector<float> m_Pose;  ///< As last set on the nodes.
    Bounds m_CullingBox;        ///< In the object's own space; empty when it is never culled.
    std::vector<float> m_FadedPose;
    uint64_t m_Writes = 0;
    int m_State = 0;
    double m_Progress = 0;  ///< In lengths of the clip.
    float m_FadeSeconds = 0;
    float m_FadeLeft = 0;
    float m_Speed = 1;
    bool m_IsAtRest = false;
    bool m_IsPoseSet = false;      ///< Whether the nodes hold the pose, or must all be set again.
    bool m_IsPosePending = false;  ///< Whether this frame's pose was left out while the object was out of view.
};

}  // namespace engine
