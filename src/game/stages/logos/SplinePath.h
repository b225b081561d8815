#pragma once

#include "engine/base/Spline.h"
#include "engine/scene/Component.h"

/// A way of straight pieces that moves with its object, which must not be scaled.
class SplinePath final : public engine::Component {
public:
    const std::vector<engine::Vec3>& LocalPoints() const { return m_Spline.Points(); }
    void SetLocalPoints(std::vector<engine::Vec3> i_Points);
    void SetWorldPoints(std::vector<engine::Vec3> i_Points);

    float Length() const { return m_Spline.Length(); }
    /// In the world. A distance beyond an end gives that end.
    engine::Vec3 PositionAfter(float i_Distance) const;

private:
    engine::Spline m_Spline;
};

/// Puts its object on a spline.
class SplinePositioner final : public engine::Component {
public:
    engine::Ref<SplinePath> m_Spline;

    void SetDistance(float i_Distance);
};
