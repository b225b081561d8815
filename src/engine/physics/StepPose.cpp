/*
 * Keeps the poses before and after the latest step and draws the object between them, so that
 * motion looks smooth when frames and steps do not coincide.
 */
#include "engine/physics/StepPose.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

void StepPose::Reset(Transform& io_Object)
{
    m_FromPosition = m_ToPosition = io_Object.Position();
    m_FromRotation = m_ToRotation = io_Object.Rotation();
    io_Object.ClearDrawPose();
}

void StepPose::Advance(const Transform& i_Object)
{
    // The old end becomes the new start, so this has to run once for each step.
    m_FromPosition = std::exchange(m_ToPosition, i_Object.Position());
    m_FromRotation = std::exchange(m_ToRotation, i_Object.Rotation());
}

bool StepPose::IsDisplaced(const Transform& i_Object) const
{
    return i_Object.Position() != m_ToPosition;
}

void StepPose::Show(Transform& io_Object) const
{
    if (IsDisplaced(io_Object) || (m_FromPosition == m_ToPosition && m_FromRotation == m_ToRotation)) {
        io_Object.ClearDrawPose();
        return;
    }
    const float fraction = Time::StepFraction();
    // Between x = 2 and x = 3, a fraction of 0.25 draws the object at 2.25.
    io_Object.SetDrawPose(Lerp(m_FromPosition, m_ToPosition, fraction), Nlerp(m_FromRotation, m_ToRotation, fraction));
}

}  // namespace engine
