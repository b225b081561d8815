#pragma once

#include "engine/base/Curve.h"
#include "game/hall/config/LineData.h"

// The line levels of each stage. The asset either lists `Data`, or leaves it out and has it generated when it loads.

/// What all tables have besides their entries.
struct LineTableBase {
    int Amount = 0;  ///< The levels to generate.
    engine::Gradient ColorGradient;
    std::vector<engine::AudioClip> AudioClips;  ///< One for each level to generate.
    int IncomePerLevel = 1;
    float IncomePerUpgrade = 1;

    /// Where a level lies along the ranges and the gradient, from 0 to 1.
    float Fraction(int i_Level) const;
};

template <class Line>
struct LineTable : LineTableBase {
    std::vector<Line> Data;

    /// Makes Amount levels from the gradient and the clips.
    void generate();
    /// Takes each level's colour and clip anew, and keeps its other values.
    void setColors();
    void Check(const engine::Json& i_Json) const;
};

/// A table whose levels each have a speed.
template <class Line>
struct SwingTable : LineTable<Line> {
    engine::Vec2 SpeedRange;
    engine::Curve SpeedCurve;

    void generate();
    /// Takes each level's speed and clip anew, and keeps its other values.
    void setSpeeds();
};

/// Stages 2 and 4.
struct PendulumTable : SwingTable<Project::Level2Namespace::LineData> {
    engine::Vec2 LengthRange;
    engine::Curve LengthCurve;
    engine::Vec2 MaxAngleRange;
    engine::Curve MaxAngleCurve;

    void generate();
};

/// Stage 3.
struct LogoTable : LineTable<Project::Level3Namespace::LineData> {
    float GlobalPeriod = 0;  ///< Seconds of stage time in which every logo runs its loop.
    float Height = 0;
    float Width = 0;
    engine::Vec2Int K_Range{1, 10};
    engine::Vec2Int M_Range{1, 10};

    void generateColors() { generate(); }
    void Check(const engine::Json& i_Json) const;
};

/// Stage 5.
struct DiameterTable : LineTable<Project::Level5Namespace::LineData> {
    // Both by the number of lines in a segment, less one.
    std::vector<float> Offsets;
    std::vector<float> Speeds;

    void Check(const engine::Json& i_Json) const;
};

/// Stage 6.
struct OscillatorTable : SwingTable<Project::Level6Namespace::LineData> {
    float MoveDistance = 0;
};
