/*
 * Remembers where its object has been as marks that age and expire, and traces them as an open
 * stroke.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/Effects.h"
#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void TrailRenderer::Advance(float i_Seconds)
{
    for (Mark& mark : m_Marks)
        mark.Age += i_Seconds;
    std::erase_if(m_Marks, [this](const Mark& i_Mark) { return i_Mark.Age >= m_Time; });
    // With no time to stay, every mark has just been erased and none may be added.
    if (m_Time <= 0)
        return;
    const Vec3 here = Owner()->DrawMatrix()[3];
    if (m_Marks.empty() || glm::distance(m_Marks.back().Position, here) >= m_MinVertexDistance)
        m_Marks.push_back({here});
}

void TrailRenderer::EnableHook()
{
    StrokeRenderer::EnableHook();
    Roster<TrailRenderer>::Join(this);
    Services::Get<Effects>();
}

void TrailRenderer::DisableHook()
{
    StrokeRenderer::DisableHook();
    Roster<TrailRenderer>::Leave(this);
    Clear();
}

bool TrailRenderer::Trace(std::vector<Vec3>& o_Points) const
{
    // The stroke starts at the object itself, which may have moved on less than
    // m_MinVertexDistance since the newest mark. The marks follow backwards, newest first.
    o_Points.emplace_back(Owner()->DrawMatrix()[3]);
    for (auto mark = m_Marks.rbegin(); mark != m_Marks.rend(); ++mark)
        o_Points.push_back(mark->Position);
    return false;
}

}  // namespace engine
