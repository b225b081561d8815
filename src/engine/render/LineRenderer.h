#pragma once

#include "engine/render/StrokeRenderer.h"

namespace engine {

/// Draws a line through points; it starts with two.
class LineRenderer final : public StrokeRenderer {
public:
    int PositionCount() const { return static_cast<int>(m_Positions.size()); }
    Vec3 GetPosition(int i_Index) const { return m_Positions.at(i_Index); }
    void SetPosition(int i_Index, Vec3 i_Position) { m_Positions.at(i_Index) = i_Position; }
    void SetPositions(std::vector<Vec3> i_Positions) { m_Positions = std::move(i_Positions); }

    bool m_UseWorldSpace = true;  ///< Otherwise the points are local to its object.
    bool m_IsLoop = false;

private:
    bool Trace(std::vector<Vec3>& o_Points) const override;

    std::vector<Vec3> m_Positions{c_ZERO, c_ZERO};
};

}  // namespace engine
