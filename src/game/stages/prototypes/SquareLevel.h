#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

class Square;

class SquareData {
public:
    SquareData() = default;
    SquareData(int i_Level, engine::Color i_Color, float i_Speed, engine::AudioClip i_Sound)
        : m_Level(i_Level), m_Color(i_Color), m_Speed(i_Speed), m_Sound(std::move(i_Sound))
    {}

    /// From 1.
    int Level() const { return m_Level; }
    engine::Color Color() const { return m_Color; }
    /// Crossings of the range a second, along a unit direction.
    float Speed() const { return m_Speed; }
    const engine::AudioClip& Sound() const { return m_Sound; }

private:
    int m_Level = 0;
    engine::Color m_Color;
    float m_Speed = 0;
    engine::AudioClip m_Sound;
};

/// A prototype, in no machine: squares that bounce inside a rectangle, all on one clock.
class SquareLevel final : public engine::Component {
public:
    engine::Gradient m_Gradient;
    std::vector<engine::AudioClip> m_Sounds;  ///< One for each square.
    engine::Vec2 m_SpeedRange;                ///< Of the first square and of the last.
    std::vector<SquareData> m_SquareData;
    engine::Event<float> OnTimeUpdate;  ///< Each frame while enabled, with the game's scaled time.
    engine::Ref<Square> m_Test;

    void generateSquareData();
    /// Sets the test square off with the first square's data.
    void moveSquare();

private:
    void EnableHook() override { startUpdateGlobalTime(); }
    void DisableHook() override { stopUpdateGlobalTime(); }

    void startUpdateGlobalTime() { m_TimeUpdater = StartRoutine(updateGlobalTime()); }
    void stopUpdateGlobalTime() { StopRoutine(std::exchange(m_TimeUpdater, {})); }
    engine::Routine updateGlobalTime();

    engine::RoutineHandle m_TimeUpdater;
};
