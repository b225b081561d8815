#pragma once

#include "driver/Driver.h"
#include "engine/base/Random.h"

namespace driver {

/// Does at random what an impatient player and an unreliable phone do: it taps and drags, walks the hall to its pads
/// and pickups, and so steps into machines, and now and then quits and starts again. The same seed gives the same
/// mischief.
class Monkey {
public:
    explicit Monkey(Driver& io_Driver);

    /// For at least that many seconds. Afterwards the screen has its size again and all services work.
    void Play(double i_Seconds);
    /// How many things it has done.
    int ActionCount() const { return m_ActionCount; }

private:
    void act();
    /// Never on the debug tools' buttons that break the game on purpose.
    engine::Vec2 anyPixel();
    engine::Vec2 anyButton();

    void tapButton();
    void tapAnywhere();
    void doubleTap();
    void tapTwoAtOnce();
    void drag();
    void travel();
    void pause();
    void restart();
    void resize();
    void upsetService();

    Driver& m_Driver;
    engine::Random m_Random;
    int m_ActionCount = 0;
};

}  // namespace driver
