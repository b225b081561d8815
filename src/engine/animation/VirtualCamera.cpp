/*
 * Works out the shots that virtual cameras ask for and eases between them. Enabled cameras enter a
 * shared list from which Foremost picks; CurrentShot composes a camera's shot once a frame and
 * keeps it for further calls. A state-driven camera is itself such a camera, but composes by
 * running its own blend over its children. Blends and cameras compare frame numbers to tell
 * whether they were asked in the frame before.
 */
#include "engine/animation/VirtualCamera.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// What is left of a lag after the damping time.
constexpr float c_LAG_LEFT = 0.01f;

/// In the order in which they were enabled.
PerRun<std::vector<VirtualCamera*>> s_Competing;

Shot mix(const Shot& i_From, const Shot& i_To, float i_Fraction)
{
    // Whatever is not mixed below, such as the kind of projection, comes from the target at once.
    Shot shot = i_To;
    shot.Position = Lerp(i_From.Position, i_To.Position, i_Fraction);
    // By angles, since the shortest arc between two views that look down would tilt the horizon on its way.
    Vec3 angles = ToEuler(i_From.Rotation);
    const Vec3 toAngles = ToEuler(i_To.Rotation);
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] += DeltaAngle(angles[axis], toAngles[axis]) * i_Fraction;
    shot.Rotation = Euler(angles);
    shot.Optics.FieldOfView = Lerp(i_From.Optics.FieldOfView, i_To.Optics.FieldOfView, i_Fraction);
    shot.Optics.OrthographicSize = Lerp(i_From.Optics.OrthographicSize, i_To.Optics.OrthographicSize, i_Fraction);
    return shot;
}

}  // namespace

Shot CameraBlend::Towards(VirtualCamera& i_Camera)
{
    const bool isContinued = std::exchange(m_Frame, Time::FrameCount()) == Time::FrameCount() - 1;
    if (!isContinued || m_To != &i_Camera)
        begin(i_Camera, !isContinued);

    m_Shot = i_Camera.CurrentShot();
    m_Elapsed = std::min(m_Elapsed + Time::Delta(), m_Seconds);
    // After a cut m_Seconds is 0, so this fails and the target's shot is used as it is.
    if (m_Elapsed < m_Seconds) {
        // The camera being left keeps moving during the blend. Without one, the standing shot is
        // kept.
        if (m_From)
            m_FromShot = m_From->CurrentShot();
        m_Shot = mix(m_FromShot, m_Shot, glm::smoothstep(0.f, m_Seconds, m_Elapsed));
    }
    return m_Shot;
}

void CameraBlend::begin(VirtualCamera& i_Camera, bool i_MustCut)
{
    const bool cuts =
        i_MustCut || !m_To || m_Shot.Optics.IsOrthographic != i_Camera.CurrentShot().Optics.IsOrthographic;
    // A blend cut short by another starts from the mixed shot last shown, so nothing jumps. This
    // must be read before m_Elapsed and m_To are overwritten.
    m_From = m_Elapsed < m_Seconds ? nullptr : m_To;
    m_FromShot = m_Shot;
    m_Seconds = cuts ? 0 : std::min(m_To->m_BlendSeconds, i_Camera.m_BlendSeconds);
    m_Elapsed = 0;
    m_To = &i_Camera;
}

VirtualCamera* VirtualCamera::Foremost()
{
    VirtualCamera* foremost = nullptr;
    // Equal priority passes to the later entry, which was enabled last.
    for (VirtualCamera* camera : *s_Competing)
        if (!foremost || camera->m_Priority >= foremost->m_Priority)
            foremost = camera;
    return foremost;
}

const Shot& VirtualCamera::CurrentShot()
{
    const int64_t frame = Time::FrameCount();
    if (m_Frame != frame)
        m_Shot = compose(std::exchange(m_Frame, frame) == frame - 1);
    return m_Shot;
}

void VirtualCamera::EnableHook()
{
    if (!Owner()->Parent()->Get<StateDrivenCamera>())
        s_Competing->push_back(this);
}

void VirtualCamera::DisableHook()
{
    std::erase(*s_Competing, this);
}

Shot VirtualCamera::compose(bool i_IsContinued)
{
    Shot shot{Owner()->Position(), Owner()->Rotation(), m_Lens};
    // A half width of 8 at aspect 1 needs a size of 8, which replaces 5; at aspect 2 it needs 4,
    // and 5 stays.
    shot.Optics.OrthographicSize = std::max(m_Lens.OrthographicSize, m_Lens.MinHalfWidth / Screen::Aspect());
    if (m_Follow) {
        // The power makes the lag independent of the frame rate: with a damping of 1 s, 0.5 s
        // leaves a tenth of the gap, in one step or in several.
        const float lag = i_IsContinued && m_Damping > 0 ? std::pow(c_LAG_LEFT, Time::Delta() / m_Damping) : 0;
        shot.Position = Lerp(Vec3(m_Follow->DrawMatrix()[3]) + m_FollowOffset, m_Shot.Position, lag);
    }
    return shot;
}

void StateDrivenCamera::ValidateHook()
{
    m_Animator = Get<Animator>();
    for (const SceneObject* child : Owner()->Children())
        if (auto* view = child->Get<VirtualCamera>())
            m_Views.emplace_back(view);
}

Shot StateDrivenCamera::compose(bool /*i_IsContinued*/)
{
    Require(m_Animator && !m_Views.empty(),
            "a state-driven camera needs an animator, and a child with a virtual camera");
    // The names are matched against the clip that plays or is being faded to, so the view changes
    // as a fade begins.
    const auto named = std::ranges::find(m_Views, m_Animator->State(), &VirtualCamera::Name);
    return m_Blend.Towards(named != m_Views.end() ? **named : *m_Views.front());
}

}  // namespace engine
