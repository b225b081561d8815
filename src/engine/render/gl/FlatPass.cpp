/*
 * Uploads a batch once and draws it run by run, switching texture, blending, depth test and
 * clipping between runs. The runs keep the order of the batch. Afterwards the scissor test is off
 * and depth writes are on again, so that later passes and clears reach the whole target.
 */
#include "engine/render/gl/FlatPass.h"

#include "engine/render/gl/Shaders.h"

namespace engine::gl {
namespace {

void setSwitch(GLenum i_Switch, bool i_IsOn)
{
    (i_IsOn ? glEnable : glDisable)(i_Switch);
}

void setClip(const std::optional<Rect>& i_Clip, Vec2 i_Pixels)
{
    setSwitch(GL_SCISSOR_TEST, i_Clip.has_value());
    if (!i_Clip)
        return;
    // Clamping the upper corner to the lower one keeps the size from going negative, which
    // glScissor rejects. A span from -10 to 20.6 becomes 0 to 21, and a clip wholly off the screen
    // becomes empty.
    const Vec2 min = glm::clamp(glm::round(i_Clip->Min), Vec2(0), i_Pixels);
    const Vec2Int corner(min), size(glm::clamp(glm::round(i_Clip->Max()), min, i_Pixels) - min);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

FlatPass::FlatPass(Device& i_Device)
    : m_Device(i_Device), m_Program(c_FLAT_VERTEX, c_FLAT_FRAGMENT),
      m_Triangles(sizeof(FlatVertex), {{3, offsetof(FlatVertex, Position)},
                                       {2, offsetof(FlatVertex, Uv)},
                                       {4, offsetof(FlatVertex, Tint)},
                                       {2, offsetof(FlatVertex, Edge)},
                                       {4, offsetof(FlatVertex, Desaturation)}})
{}

void FlatPass::Draw(const FlatBatch& i_Batch, const View& i_View)
{
    if (i_Batch.Runs().empty())
        return;
    m_Triangles.Upload(std::as_bytes(std::span(i_Batch.Vertices())), i_Batch.Indices(), GL_STREAM_DRAW);
    m_Program.Use();
    m_Program.Set("uWorldToClip", i_View.WorldToClip());
    glDisable(GL_CULL_FACE);
    // Runs may be hidden by depth but never write it, so they cannot hide each other.
    glDepthMask(GL_FALSE);
    for (const auto& [state, firstIndex, indexCount] : i_Batch.Runs()) {
        m_Device.BindTexture(state.Page);
        Device::SetBlend(state.Blend, state.Glow);
        setSwitch(GL_DEPTH_TEST, state.IsDepthTested);
        setClip(state.Scissor, i_View.Pixels());
        m_Device.Draw(firstIndex, indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
