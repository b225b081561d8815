#pragma once

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// Closed contours, flattened to straight edges, in pixels with y up.
class Outline {
public:
    void MoveTo(Vec2 i_Point) { m_Pen = i_Point; }
    void LineTo(Vec2 i_Point);
    void CubicTo(Vec2 i_First, Vec2 i_Second, Vec2 i_End);
    void QuadraticTo(Vec2 i_Control, Vec2 i_End);

    bool IsEmpty() const { return m_Edges.empty(); }
    /// The whole pixels that hold it, with a margin.
    Rect PixelBounds(float i_Margin) const;
    /// Over `PixelBounds(i_Spread)`. The mean of the channels is a half on the contours, 1 that far inside and 0 that
    /// far outside. FreeType's own fields take longer to make, and with their eight bits large letters are ragged.
    Bitmap DistanceField(float i_Spread) const;

private:
    struct Edge {
        Vec2 From;
        Vec2 To;
    };

    std::vector<Edge> m_Edges;
    Vec2 m_Pen;
};

}  // namespace engine
