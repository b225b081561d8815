#pragma once

#include "game/stages/prototypes/SquareLevel.h"

namespace engine {
class SpriteRenderer;
}

/// Bounces between the tuning's coordinate ranges. Its place follows from the time alone.
class Square final : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;

    void Initialize(SquareLevel* i_SquareLevel, const SquareData& i_SquareData, engine::Vec2 i_Direction);
    /// Stops it, for its way back to a pool.
    void OnQueue();

private:
    void startMovement();
    void stopMovement();
    void onTimeUpdate(float i_GlobalTime);
    void updateSquarePosition();

    engine::Ref<SquareLevel> m_SquareLevel;  ///< Null while idle.
    SquareData m_SquareData;
    engine::Vec2 m_Direction;
    float m_localTimeX = 0;  ///< From 0 to 1 across the range.
    float m_localTimeY = 0;
};
