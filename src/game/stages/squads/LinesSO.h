#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"

#include <vector>

/// A line level but for its pitch.
struct LineArcTypeData {
    int Level = 0;  ///< From 1.
    engine::Color LineColor;
    float Speed = 0;  ///< Swings in a second of the stage's clock.
    engine::AudioClip HitSound;
};

struct LineArcSO : LineArcTypeData {
    float Pitch = 1;
};

/// The squads stage's line levels, lowest first.
struct LinesSO {
    std::vector<LineArcSO> LinesList;

    /// Reads config/SquadLines.json. Throws DataError.
    static LinesSO Load();
    void Check(const engine::Json& i_Json) const;
};
