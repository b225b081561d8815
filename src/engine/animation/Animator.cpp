/*
 * Plays clips on scene objects as offsets from their rest pose. In the animation phase the system
 * advances the animators in its list: transitions choose the state, progress moves on, the clip is
 * sampled into a shared scratch list, faded if need be and applied to the nodes. An animator out
 * of view leaves its pose pending, and the effects phase catches up if the camera sees it by then.
 * m_Pose holds what the nodes were last given, so it both filters out unchanged nodes and starts
 * the next fade. Validation has to come before posing, as it records the rest pose and the nodes'
 * objects.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstring>

namespace engine {

class AnimatorSystem final : public System {
public:
    void Run(ePhase i_Phase) override
    {
        if (i_Phase != ePhase::Animation && i_Phase != ePhase::Effects)
            return;
        const Camera* camera = Camera::Main();
        // Without a main camera the view stays null, which isCulledFrom takes as visible, so that
        // everything is posed.
        const std::optional<View> view = camera ? std::optional(camera->CurrentView()) : std::nullopt;
        const View* seenFrom = view ? &*view : nullptr;
        if (i_Phase == ePhase::Animation) {
            for (Animator* animator : m_Playing)
                animator->advance(Time::Delta(), m_Sampled, seenFrom);
            return;
        }
        // The camera has moved since, or cut to another place: what it sees now is posed before it is drawn.
        for (Animator* animator : m_Playing)
            if (animator->m_IsPosePending && !animator->isCulledFrom(seenFrom))
                animator->pose(m_Sampled);
    }

    // Raw pointers, entered by EnableHook and erased by DisableHook. An animator without a
    // controller is not entered, which is why advance and pose use theirs unchecked.
    std::vector<Animator*> m_Playing;
    /// The pose being sampled, shared by all animators so that it stays in the cache.
    std::vector<float> m_Sampled;
};

Animator::Animator() = default;

Animator::Animator(std::string_view i_Controller) : Animator(AnimatorController::Load(i_Controller)) {}

// Relies on the order in which the members are declared: the controller, then m_Pose, then
// m_FadedPose. Both poses start as zeros, which stand for the rest pose.
Animator::Animator(std::shared_ptr<const AnimatorController> i_Controller)
    : m_Controller(std::move(i_Controller)), m_Pose(m_Controller->Nodes().size() * c_FLOATS_PER_NODE),
      m_FadedPose(m_Pose), m_State(m_Controller->DefaultState())
{
    m_ParameterNames = m_Controller->Parameters();
    m_Parameters.resize(m_ParameterNames.size());
}

void Animator::SetInteger(std::string_view i_Name, int i_Value)
{
    Parameter& written = parameterOf(i_Name);
    written.Value = i_Value;
    // A later write gets a higher stamp, by which nextTransition finds the trigger that has waited
    // longest. Setting a trigger again before it is taken moves it to the back.
    written.WrittenAt = ++m_Writes;
}

int Animator::Integer(std::string_view i_Name) const
{
    const auto found = std::ranges::find(m_ParameterNames, i_Name);
    return found != m_ParameterNames.end() ? m_Parameters[found - m_ParameterNames.begin()].Value : 0;
}

Animator::Parameter& Animator::parameterOf(std::string_view i_Name)
{
    const auto found = std::ranges::find(m_ParameterNames, i_Name);
    if (found != m_ParameterNames.end())
        return m_Parameters[found - m_ParameterNames.begin()];
    // New names go behind the controller's, so the indices in its transitions stay valid. Both
    // lists must grow together, and the returned reference holds only until the next one is added.
    m_ParameterNames.emplace_back(i_Name);
    return m_Parameters.emplace_back();
}

const std::string& Animator::State() const
{
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string k_None;
    return m_Controller ? m_Controller->Clips()[m_State].Name() : k_None;
}

void Animator::ValidateHook()
{
    if (!m_Controller)
        return;
    // Entry i of the objects, of the rest poses and of the pose's groups of floats all mean the
    // controller's node i. A missing object therefore still gets an empty entry.
    for (const AnimatorController::Node& node : m_Controller->Nodes()) {
        SceneObject* object = node.Name == "." ? Owner() : Owner()->FindDescendant(node.Name);
        m_NodeObjects.emplace_back(object);
        if (object)
            m_Nodes.push_back({object->LocalPosition(), object->LocalRotation(), object->LocalScale(), node.Moves,
                               node.Turns, node.Grows});
        else
            m_Nodes.emplace_back();
    }
}

void Animator::EnableHook()
{
    if (m_Controller)
        Services::Get<AnimatorSystem>().m_Playing.push_back(this);
}

// The reset is made here and not on enabling, so that what another enable hook sets first is kept.
void Animator::DisableHook()
{
    for (Parameter& parameter : m_Parameters)
        parameter.Value = 0;
    if (!m_Controller)
        return;
    std::erase(Services::Get<AnimatorSystem>().m_Playing, this);
    m_State = m_Controller->DefaultState();
    m_Progress = 0;
    m_FadeLeft = 0;
    m_IsAtRest = m_IsPosePending = false;
    std::ranges::fill(m_Pose, 0.f);
    // Must be cleared before the pose is applied: the pose is compared with itself here, so each
    // node would otherwise count as unchanged and stay where the clip left it.
    m_IsPoseSet = false;
    applyPose(m_Pose);
}

void Animator::advance(float i_Seconds, std::vector<float>& io_Sampled, const View* i_View)
{
    // Each trigger that is set gets its turn, but transitions that lead in a circle must not hang the frame.
    for (size_t turns = m_Controller->Transitions().size(); turns > 0; --turns) {
        const Transition* transition = nextTransition();
        if (!transition)
            break;
        take(*transition);
    }

    // Counted in clip lengths and not wrapped: at speed 2, 0.1 s of a clip of 0.5 s adds 0.4. It
    // goes on while at rest or culled, so that exit times are still reached.
    m_Progress += i_Seconds * m_Speed / m_Controller->Clips()[m_State].Length();
    if (m_FadeLeft > 0)
        m_FadeLeft -= i_Seconds;
    // The clip is over and no fade is left, so a new sample would change nothing. Taking a
    // transition ends this.
    if (m_IsAtRest)
        return;
    m_IsPosePending = isCulledFrom(i_View);
    if (!m_IsPosePending)
        pose(io_Sampled);
}

void Animator::pose(std::vector<float>& io_Sampled)
{
    const AnimationClip& clip = m_Controller->Clips()[m_State];
    io_Sampled.resize(m_Pose.size());
    clip.Sample(m_Progress, io_Sampled);
    if (m_FadeLeft > 0)
        fade(io_Sampled);
    applyPose(io_Sampled);
    m_IsPosePending = false;
    // Decided only once the pose has been applied. An object that is culled as its clip ends thus
    // stays pending and still gets the final pose when seen.
    m_IsAtRest = m_FadeLeft <= 0 && clip.IsOverAt(m_Progress);
}

namespace {

/// Of the meshes' size at rest, on each side, for the reach of what an animation moves.
constexpr float c_ROOM_TO_MOVE = 0.25f;

/// The meshes at and below the part, in the space that the matrix leads to.
Bounds meshesOf(const SceneObject& i_Part, const Mat4& i_ToSpace)
{
    // Walks down the tree, multiplying local matrices on the way. The caller passes the identity
    // for the root, so the root's own transform is left out and the box lies in its space.
    Bounds box;
    if (const auto* renderer = i_Part.Get<MeshRenderer>(); renderer && renderer->SharedMesh())
        box = renderer->SharedMesh()->LocalBounds().Transformed(i_ToSpace);
    for (const SceneObject* child : i_Part.Children())
        box.Add(meshesOf(
            *child, i_ToSpace * ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale())));
    return box;
}

}  // namespace

void Animator::CullOutOfView()
{
    const Bounds meshes = meshesOf(*Owner(), Mat4(1));
    const Vec3 room = meshes.Size() * c_ROOM_TO_MOVE;
    // A box from -1 to 1 has size 2 and room 0.5, and becomes -1.5 to 1.5. With no meshes the box
    // stays empty, which turns culling off.
    m_CullingBox = meshes.IsEmpty() ? Bounds{} : Bounds{meshes.Min - room, meshes.Max + room};
}

bool Animator::isCulledFrom(const View* i_View) const
{
    return i_View && !m_CullingBox.IsEmpty() && !i_View->Sees(m_CullingBox.Transformed(Owner()->WorldMatrix()));
}

bool Animator::isReady(const Transition& i_Transition) const
{
    // A transition with a trigger needs it set. One with neither trigger nor source is refused
    // when it leads to the current state, or it would restart that state again and again.
    if (i_Transition.Trigger ? m_Parameters[*i_Transition.Trigger].Value == 0
                             : !i_Transition.From && i_Transition.To == m_State)
        return false;
    return i_Transition.From.value_or(m_State) == m_State && m_Progress >= i_Transition.ExitProgress &&
           std::ranges::all_of(i_Transition.Conditions, [&](const Transition::Condition& i_Condition) {
               return m_Parameters[i_Condition.Parameter].Value == i_Condition.Value;
           });
}

const Transition* Animator::nextTransition() const
{
    const auto turnOf = [&](const Transition& i_Transition) {
        // Untriggered transitions come after all triggered ones: with stamps 3 and 5 and m_Writes
        // at 5, their turn is 6. The strict comparison below leaves ties to the controller's
        // order.
        return i_Transition.Trigger ? m_Parameters[*i_Transition.Trigger].WrittenAt : m_Writes + 1;
    };
    const Transition* next = nullptr;
    for (const Transition& transition : m_Controller->Transitions())
        if (isReady(transition) && (!next || turnOf(transition) < turnOf(*next)))
            next = &transition;
    return next;
}

void Animator::take(const Transition& i_Transition)
{
    if (i_Transition.Trigger)
        m_Parameters[*i_Transition.Trigger].Value = 0;
    // The trigger is used up, but a loop that already plays runs on. A clip that does not loop
    // starts again.
    if (i_Transition.To == m_State && m_Controller->Clips()[m_State].Loops())
        return;
    m_State = i_Transition.To;
    m_Progress = 0;
    m_FadedPose = m_Pose;
    m_FadeLeft = m_FadeSeconds = i_Transition.FadeSeconds;
    m_IsAtRest = false;
}

// Fades from the pose as it stood, so that a fade may interrupt another without a jump.
void Animator::fade(std::span<float> io_Pose) const
{
    // Falls from 1 to 0 as the fade runs out; with 0.1 s left of 0.2 s it is 0.5. The caller
    // checks that time is left, so m_FadeSeconds is above 0 here.
    const float weight = glm::smoothstep(0.f, m_FadeSeconds, m_FadeLeft);
    for (size_t slot = 0; slot < io_Pose.size(); ++slot) {
        // Taking off slot % 3 leads back to the first float of a group of three, as from 4 to 3.
        // Angles need DeltaAngle, since 350 and 10 degrees are close though their numbers are not.
        const bool isAngle = static_cast<eOffset>(slot % c_FLOATS_PER_NODE - slot % 3) == eOffset::Turn;
        io_Pose[slot] +=
            weight * (isAngle ? DeltaAngle(io_Pose[slot], m_FadedPose[slot]) : m_FadedPose[slot] - io_Pose[slot]);
    }
}

// A node whose offsets are the same to the bit as those it was last given is left alone, and its object not read.
void Animator::applyPose(std::span<const float> i_Pose)
{
    findObjects();
    constexpr size_t c_BYTES = c_FLOATS_PER_NODE * sizeof(float);
    for (size_t i = 0; i < m_Nodes.size(); ++i) {
        float* shown = &m_Pose[i * c_FLOATS_PER_NODE];
        const float* next = &i_Pose[i * c_FLOATS_PER_NODE];
        if (m_IsPoseSet && std::memcmp(shown, next, c_BYTES) == 0)
            continue;
        // Not memcpy, since DisableHook passes m_Pose itself and both ranges are then the same.
        std::memmove(shown, next, c_BYTES);
        SceneObject* object = m_Objects[i];
        if (!object)
            continue;
        const Node& node = m_Nodes[i];
        const auto offset = [&](eOffset i_Offset) { return glm::make_vec3(shown + static_cast<size_t>(i_Offset)); };
        // Parts that no clip writes are not touched, so values set on them elsewhere last.
        if (node.Moves)
            object->SetLocalPosition(node.RestPosition + offset(eOffset::Move));
        if (node.Turns)
            object->SetLocalRotation(node.RestRotation * Euler(offset(eOffset::Turn)));
        // Growth is relative: 0 keeps the rest scale and 0.5 makes it one and a half times as
        // large.
        if (node.Grows)
            object->SetLocalScale(node.RestScale * (c_ONE + offset(eOffset::Growth)));
    }
    m_IsPoseSet = true;
}

// An object is only destroyed after a change to the tree, which has the references read again.
void Animator::findObjects()
{
    const uint64_t version = SceneObject::TreeVersion();
    if (m_ObjectsVersion == version && m_Objects.size() == m_NodeObjects.size())
        return;
    m_ObjectsVersion = version;
    m_Objects.assign(m_NodeObjects.begin(), m_NodeObjects.end());
}

}  // namespace engine
