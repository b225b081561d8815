/*
 * Decides whether a given camera, or the overlay, draws a flat renderer, and keeps the renderer on
 * the roster between its enable and disable hooks.
 */
#include "engine/render/FlatRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void FlatRenderer::SetSpace(eDrawSpace i_Space, Camera* i_Camera)
{
    m_Space = i_Space;
    m_Camera = i_Camera;
}

bool FlatRenderer::IsDrawnBy(const Camera* i_Camera) const
{
    if (m_Space == eDrawSpace::World)
        return i_Camera && i_Camera->SeesLayer(Owner()->Layer());
    // In overlay space the right side is null, so no real camera matches.
    return i_Camera == (m_Space == eDrawSpace::Camera ? m_Camera.Get() : nullptr);
}

void FlatRenderer::EnableHook()
{
    Roster<FlatRenderer>::Join(this);
}
void FlatRenderer::DisableHook()
{
    Roster<FlatRenderer>::Leave(this);
}

const Sprite& FlatRenderer::ImageOr(SpritePtr (*i_Default)()) const
{
    return m_Material && m_Material->m_Image ? *m_Material->m_Image : *i_Default();
}

}  // namespace engine
