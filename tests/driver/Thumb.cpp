/*
 * Steers the player by holding one finger on the joystick for as long as the object lives. The
 * constructor presses and the destructor lifts, each followed by a frame. In between, RunTo takes
 * the direction to the next corner of the way every frame, and push turns it into a position of
 * the finger.
 */
#include "driver/Thumb.h"

#include "driver/HallQueries.h"
#include "engine/navigation/NavSurface.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/PointerRouter.h"
#include "framework/core/input/InputManager.h"
#include "game/hall/config/GameConfig.h"
#include "game/hall/customers/CustomerManager.h"

using namespace engine;

namespace driver {
namespace {

// In fractions of the screen: on 1000 by 2000 pixels the finger goes down at (600, 500).
constexpr Vec2 c_RESTING_PLACE{0.6f, 0.25f};
constexpr double c_LONGEST_RUN = 25;
/// Metres from the goal at which it eases off, so as not to circle round it.
constexpr float c_BRAKING_DISTANCE = 1.2f;
constexpr int c_FRAMES_BETWEEN_LOOKS = 15;

Vec2 restingPlace()
{
    return Vec2(Screen::Size()) * c_RESTING_PLACE;
}

}  // namespace

Thumb::Thumb(Driver& io_Driver) : m_Driver(io_Driver), m_Pixel(restingPlace())
{
    Input::Push({eTouchPhase::Began, m_Pixel});
    m_Driver.Frame();
}

Thumb::~Thumb()
{
    Input::Push({eTouchPhase::Ended, m_Pixel});
    m_Driver.Frame();
}

bool Thumb::CanSteer()
{
    if (CustomerManager::IsInstanceNull())
        return false;
    // Tests the place where the constructor presses, so this can be asked before there is a Thumb.
    const SceneObject* target = PointerRouter::ObjectAt(restingPlace());
    return PlayerObject().IsActive() && target && target->Name() == "Input";
}

bool Thumb::RunTo(const Vec3& i_Place, float i_Within)
{
    const double deadline = m_Driver.Seconds() + c_LONGEST_RUN;
    for (int frame = 0; DistanceToPlayer(i_Place) > i_Within; ++frame) {
        if (m_Driver.Seconds() > deadline || (frame % c_FRAMES_BETWEEN_LOOKS == 0 && !CanSteer()))
            return false;
        const Vec3 feet = PlayerObject().Position();
        // The factor (1, 0, 1) drops the height, so a slope does not shorten the push.
        const Vec3 way = Normalized((NavSurface::NextCorner(feet, i_Place) - feet) * Vec3(1, 0, 1));
        // Full tilt down to 1.2 from the goal, then less in proportion: at 0.6 it is half.
        push(way * Clamp01(DistanceToPlayer(i_Place) / c_BRAKING_DISTANCE));
    }
    return true;
}

void Thumb::push(const Vec3& i_Way)
{
    // Turns the way back by the camera's yaw, which gives it as seen on the screen: x to the side,
    // z upwards.
    const Vec3 seen = Euler(0, -Camera::Main()->Owner()->EulerAngles().y, 0) * i_Way;
    const float radius = GameConfig::Instance()->Input.Joystick.Radius * Screen::Dpi();
    // Measured from the joystick's own position and not from the last pixel, so errors do not add
    // up.
    m_Pixel = sdk::InputManager::Instance()->JoystickPosition() + Vec2(seen.x, seen.z) * radius;
    Input::Push({eTouchPhase::Moved, m_Pixel});
    m_Driver.Frame();
}

}  // namespace driver
