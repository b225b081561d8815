#pragma once

#include "engine/render/FlatRenderer.h"

namespace engine {

/// Base of lines and trails: a ribbon with smooth edges that faces the camera, and whose width and colour run from its
/// start to its end. Widths are in world units, whatever the object's scale. The material's image is stretched along
/// it.
class StrokeRenderer : public FlatRenderer {
public:
    float StartWidth() const { return m_StartWidth; }
    void SetStartWidth(float i_Width) { m_StartWidth = i_Width; }
    float EndWidth() const { return m_EndWidth; }
    void SetEndWidth(float i_Width) { m_EndWidth = i_Width; }
    void SetWidth(float i_Width) { m_StartWidth = m_EndWidth = i_Width; }

    Color StartColor() const { return m_StartColor; }
    void SetStartColor(Color i_Color) { m_StartColor = i_Color; }
    Color EndColor() const { return m_EndColor; }
    void SetEndColor(Color i_Color) { m_EndColor = i_Color; }
    void SetColor(Color i_Color) { m_StartColor = m_EndColor = i_Color; }

    void Fill(FlatBatch& i_Batch, const View& i_View) final;

protected:
    /// Adds the points in the world, from start to end. True if the end joins the start.
    virtual bool Trace(std::vector<Vec3>& o_Points) const = 0;

private:
    float m_StartWidth = 0.1f;
    float m_EndWidth = 0.1f;
    Color m_StartColor;
    Color m_EndColor;
};

}  // namespace engine
