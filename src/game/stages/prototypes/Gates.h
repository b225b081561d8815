#pragma once

#include "engine/scene/Component.h"

class Level2;

/// A mark on the circles' way round.
class Gate final : public engine::Component {
public:
    /// Places it that fraction of a turn clockwise from the bottom.
    void SetAngle(float i_SectionValue);

private:
    engine::Vec3 m_Rotation;
};

/// The gates below its object.
class Gates final : public engine::Component {
public:
    /// Shows that many of them and hides the rest.
    void EnableGates(int i_Count);
    int GetTotalGateCount() const { return static_cast<int>(m_Gates.size()); }

private:
    void ValidateHook() override;

    engine::Ref<Level2> m_CircleLevel;
    std::vector<engine::Ref<Gate>> m_Gates;
};
