#pragma once

#include "engine/scene/Component.h"
#include "game/hall/config/LineData.h"

#include <array>

namespace engine {
class SpriteRenderer;
}

class Level2;

/// The prototype's pendulum: it swings almost all the way round, on the clock of the pendulum stage.
/// Its first child holds three sprites: the base, the line and the circle.
class Circle final : public engine::Component {
public:
    /// Sets it swinging. The data's level counts from 1 here, up to 16.
    void Initilize(Level2* i_CircleLevel, const Project::Level2Namespace::LineData& i_CircleData);
    /// Stops it and gives it back to the pool.
    void Queue();

    /// The circle lies in front of its base and line.
    void setSortingOrder(int i_Order);

private:
    /// Degrees to either side, by level.
    static constexpr std::array m_AngleLimits{153.125f, 164.779f, 168.148f, 170.976f, 172.747f, 173.159f,
                                              173.913f, 174.817f, 175.465f, 175.942f, 176.300f, 176.466f,
                                              176.889f, 177.159f, 177.500f, 177.724f};

    void ValidateHook() override;
    /// The pool also takes circles back by itself, at a game reset.
    void DisableHook() override { clear(); }

    void clear();
    void setPhase(float i_Time);
    void onTimeUpdate(float i_Time);
    bool hasReachedGate() const;
    void pay();

    engine::Ref<Level2> m_CircleLevel;  ///< Null while idle.
    Project::Level2Namespace::LineData m_CircleData;
    engine::Vec3 m_InitialScale;
    engine::Ref<engine::SpriteRenderer> m_Base;
    engine::Ref<engine::SpriteRenderer> m_Line;
    engine::Ref<engine::SpriteRenderer> m_Circle;
    float m_LocalTime = 0;  ///< From 0 to 1 across the swing.
    float m_AngleLimit = 0;
    engine::Vec3 m_Rotation;
    int m_RotationDirection = 1;
    float m_NextGateThreshold = 0;  ///< Nothing moves it on yet, so every tick of an outward swing counts as a gate.
};
