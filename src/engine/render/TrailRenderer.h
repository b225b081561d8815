#pragma once

#include "engine/render/StrokeRenderer.h"

namespace engine {

/// Draws the way its object has come. Its start is at the object. It begins anew each time it is enabled.
class TrailRenderer final : public StrokeRenderer {
public:
    /// Seconds of game time for which a point of the way stays.
    float Time() const { return m_Time; }
    void SetTime(float i_Seconds) { m_Time = i_Seconds; }
    void Clear() { m_Marks.clear(); }
    int PositionCount() const { return static_cast<int>(m_Marks.size()); }

    /// Ages the trail and notes where the object is now. The engine calls it late in each frame.
    void Advance(float i_Seconds);

    float m_MinVertexDistance = 0.02f;

private:
    struct Mark {
        Vec3 Position;
        float Age = 0;
    };

    void EnableHook() override;
    void DisableHook() override;
    bool Trace(std::vector<Vec3>& o_Points) const override;

    float m_Time = 0.5f;
    std::vector<Mark> m_Marks;  ///< The oldest first.
};

}  // namespace engine
