/*
 * Lays a sprite as a flat rectangle about its pivot and hands it to the batch, unless there is no
 * sprite, no opacity or nothing in view.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Vec2 SpriteRenderer::Size() const
{
    return m_Size.value_or(m_Sprite ? m_Sprite->Size() / Sprite::c_PIXELS_PER_UNIT : Vec2(0));
}

Bounds SpriteRenderer::LocalBounds() const
{
    // A size of (2, 1) with a pivot of (0.5, 0) gives a box from (-1, 0) to (1, 1), the same
    // rectangle that Fill draws.
    return {Vec3(-m_Pivot * Size(), 0), Vec3((1.0f - m_Pivot) * Size(), 0)};
}

Bounds SpriteRenderer::WorldBounds() const
{
    return LocalBounds().Transformed(Owner()->WorldMatrix());
}

void SpriteRenderer::Fill(FlatBatch& i_Batch, const View& i_View)
{
    const Mat4 toWorld = Owner()->DrawMatrix();
    if (!m_Sprite || m_Color.a <= 0 || !i_View.Sees(LocalBounds().Transformed(toWorld)))
        return;
    i_Batch.SetTransform(toWorld);
    i_Batch.AddSliced(*m_Sprite, {-m_Pivot * Size(), Size()}, 1 / Sprite::c_PIXELS_PER_UNIT,
                      {.Tint = m_Color * MaterialTint()});
}

}  // namespace engine
