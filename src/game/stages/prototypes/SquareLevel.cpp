/*
 * Generates one set of square data for each sound, launches a test square with the first set, and
 * broadcasts the time every frame to the squares that subscribe.
 */
#include "game/stages/prototypes/SquareLevel.h"

#include "engine/scene/Time.h"
#include "game/stages/prototypes/Square.h"

using namespace engine;

namespace {

// Its length is 1, so the square's speed alone sets the pace.
constexpr Vec2 c_TEST_DIRECTION{0.9701425f, 0.24253562f};  // Four across for one up.

}  // namespace

void SquareLevel::generateSquareData()
{
    m_SquareData.clear();
    const int count = static_cast<int>(m_Sounds.size());
    for (int level = 1; level <= count; ++level) {
        const float rank = InverseLerp(1, static_cast<float>(count), static_cast<float>(level));
        m_SquareData.emplace_back(level, m_Gradient.Evaluate(rank), Lerp(m_SpeedRange.x, m_SpeedRange.y, rank),
                                  m_Sounds[level - 1]);
    }
}

void SquareLevel::moveSquare()
{
    // front() on an empty vector is undefined, hence the check.
    Require(!m_SquareData.empty(), "Give the level its sounds and generate the squares' data first.");
    m_Test->Initialize(this, m_SquareData.front(), c_TEST_DIRECTION);
}

Routine SquareLevel::updateGlobalTime()
{
    for (;;) {
        // Sends the time itself, not a step, so a square that subscribes late takes its proper
        // place at once.
        OnTimeUpdate(static_cast<float>(Time::Now()));
        co_await NextFrame();
    }
}
