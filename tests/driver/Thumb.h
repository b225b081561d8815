#pragma once

#include "driver/Driver.h"
#include "engine/base/Math.h"

namespace driver {

/// A finger on the hall's joystick. It lifts when it goes out of scope.
class Thumb {
public:
    explicit Thumb(Driver& io_Driver);
    Thumb(const Thumb&) = delete;
    ~Thumb();

    /// The hall is shown, and a press would reach the joystick.
    static bool CanSteer();

    /// Runs round the furniture until the player is that near. False if something comes up over the hall or the way
    /// takes too long.
    bool RunTo(const engine::Vec3& i_Place, float i_Within);

private:
    void push(const engine::Vec3& i_Way);

    Driver& m_Driver;
    engine::Vec2 m_Pixel;
};

}  // namespace driver
