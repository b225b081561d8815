#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"

// One line level of each line stage. Speeds are swings for each unit of the stage's clock.
namespace Project {

/// What the levels of all designs have.
struct LineDataBase {
    int m_Level = 0;  ///< From 0: its index in the table.
    engine::Color m_Color;
    engine::AudioClip m_Sound;
    float m_Pitch = 1;

    LineDataBase() = default;
    LineDataBase(int i_Level, engine::Color i_Color, engine::AudioClip i_AudioClip)
        : m_Level(i_Level), m_Color(i_Color), m_Sound(std::move(i_AudioClip))
    {}

    int Level() const { return m_Level; }
    engine::Color Color() const { return m_Color; }
    const engine::AudioClip& Sound() const { return m_Sound; }
    float Pitch() const { return m_Pitch; }
    std::string Identifier() const { return "Level " + std::to_string(m_Level); }
};

namespace Level2Namespace {

struct LineData : LineDataBase {
    float m_LineLength = 0;
    float m_Speed = 0;
    float m_MaxAngle = 0;  ///< Degrees to either side.

    LineData() = default;
    LineData(int i_Level, engine::Color i_Color, float i_LineLenght, float i_Speed, engine::AudioClip i_AudioClip,
             float i_MaxAngle)
        : LineDataBase(i_Level, i_Color, std::move(i_AudioClip)), m_LineLength(i_LineLenght), m_Speed(i_Speed),
          m_MaxAngle(i_MaxAngle)
    {}

    float LineLength() const { return m_LineLength; }
    float Speed() const { return m_Speed; }
    float MaxAngle() const { return m_MaxAngle; }
};

}  // namespace Level2Namespace

namespace Level3Namespace {

/// A logo whose loop crosses the box K times up and down, and M times from side to side.
struct LineData : LineDataBase {
    engine::Color m_DVDColor;
    int K = 0;
    int M = 0;
    double m_Angle = 0;  ///< Of the launch, in degrees.
    double m_Distance = 0;

    using LineDataBase::LineDataBase;

    engine::Color DVDColor() const { return m_DVDColor; }
    double Angle() const { return m_Angle; }
    double Distance() const { return m_Distance; }
    double ApproximateSpeed() const;
    /// Works out the angle and the distance for a box of that size.
    void generate(float i_Width, float i_Height);
};

}  // namespace Level3Namespace

namespace Level4Namespace {
using LineData = Level2Namespace::LineData;
}

namespace Level5Namespace {
using LineData = LineDataBase;
}

namespace Level6Namespace {

struct LineData : LineDataBase {
    float m_LineLength = 0;  ///< Not read: every track is as long as the stage's MoveDistance says.
    float m_Speed = 0;

    LineData() = default;
    LineData(int i_Level, engine::Color i_Color, float i_Speed, engine::AudioClip i_AudioClip)
        : LineDataBase(i_Level, i_Color, std::move(i_AudioClip)), m_Speed(i_Speed)
    {}

    float Speed() const { return m_Speed; }
};

}  // namespace Level6Namespace

}  // namespace Project
