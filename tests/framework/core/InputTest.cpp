/*
 * Feeds made-up touches to the input system and checks the drag, joystick and pinch values it
 * derives from them. Touches are given in pixels while results come out in inches or as shares of
 * the joystick radius, so the fixed density set by the fixture is what makes the numbers exact.
 * Tuning is written straight into the shared game configuration, and a test changes it before the
 * touches it should affect.
 */
#include "engine/scene/Screen.h"
#include "framework/core/input/InputManager.h"
#include "game/hall/config/GameConfig.h"
#include "game/hall/phases/GamePhaseController.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

using namespace engine;
using enum eTouchPhase;
using sdk::InputManager;

namespace {

MATCHER_P2(IsNear, x, y, "")
{
    *result_listener << "it is " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.002f;
}

/// A hundred pixels to the inch, and fifty to the joystick's radius.
class InputTest : public FrameworkTest {
protected:
    InputTest()
    {
        Screen::SetDpi(100);
        // With 0.5 inches at 100 pixels to the inch, a finger 50 pixels from the base pushes the
        // stick fully.
        m_Tuning.Joystick = {.IsResetDirection = true, .Radius = 0.5f};
        Start();
    }

    void touch(eTouchPhase i_Phase, float i_X, float i_Y, int i_Finger = 0)
    {
        Input::Push({i_Phase, {i_X, i_Y}, i_Finger});
        // The frames let the manager take in this touch before the next one is pushed or a value
        // is read.
        Frames(3);
    }

    static InputManager& input() { return *InputManager::Instance(); }

    InputVariablesEditor& m_Tuning = GameConfig::Instance()->Input;
};

TEST_F(InputTest, ADragOnTheHudIsMeasuredInInchesAndAStillFingerIsNone)
{
    // The finger travels 100 by 50 pixels, which is 1 by 0.5 inches, and the sensitivity turns
    // that into 2 by 0.5.
    m_Tuning.DragSensitivity = {2, 1};
    Vec2 summed;
    int drags = 0;
    InputManager::OnDrag.Add([&](Vec2) { ++drags; });
    InputManager::OnDragDelta.Add([&](Vec2 i_Delta) { summed += i_Delta; });
    touch(Began, 100, 400);
    EXPECT_TRUE(input().IsInputDown());
    EXPECT_EQ(drags, 0);
    touch(Moved, 150, 400);
    touch(Moved, 200, 450);
    EXPECT_THAT(input().Drag(), IsNear(2, 0.5f));
    EXPECT_THAT(summed, IsNear(2, 0.5f));
    touch(Ended, 200, 450);
    EXPECT_FALSE(input().IsInputDown());
}

TEST_F(InputTest, TheJoysticksBaseTrailsTheFingerUnlessItIsStatic)
{
    // A finger at 300 drags a trailing base to 300 - 50 = 250, while a static base stays at 100.
    for (const auto& [isStatic, baseX] : {std::pair{true, 100}, {false, 250}}) {
        m_Tuning.Joystick.IsStatic = isStatic;
        touch(Began, 100, 400);
        touch(Moved, 125, 400);
        EXPECT_THAT(input().JoystickDirection(), IsNear(0.5f, 0));
        touch(Moved, 300, 400);
        EXPECT_THAT(input().JoystickDirection(), IsNear(1, 0));
        EXPECT_THAT(input().JoystickPosition(), IsNear(baseX, 400));
        touch(Ended, 300, 400);
        EXPECT_THAT(input().JoystickDirection(), IsNear(0, 0));
    }
}

TEST_F(InputTest, WithoutAResetTheHeadingCarriesOverAndInsideAMachineItStandsStill)
{
    m_Tuning.Joystick.IsResetDirection = false;
    touch(Began, 100, 400);
    // The offset of 30 by 40 pixels is exactly 50 long, hence the heading 0.6, 0.8.
    touch(Moved, 130, 440);
    touch(Ended, 130, 440);
    touch(Began, 400, 200);
    EXPECT_THAT(input().JoystickDirection(), IsNear(0.6f, 0.8f));
    GamePhaseController::OnPhaseChanged(eGamePhase::ArcadeMachine);
    touch(Moved, 100, 200);
    EXPECT_THAT(input().JoystickDirection(), IsNear(0.6f, 0.8f));
}

TEST_F(InputTest, APinchReportsEachChangeAndAThirdFingerRestartsIt)
{
    m_Tuning.CalculateMultiTouch = true;
    std::vector<float> changes;
    InputManager::OnTouchZoomDelta.Add([&](float i_Change) { changes.push_back(i_Change); });
    touch(Began, 100, 400);
    touch(Began, 200, 400, 1);
    // The gap between the fingers grows from 100 to 200 pixels, then shrinks to 150, giving
    // changes of 1 and -0.5 inches.
    touch(Moved, 300, 400, 1);
    touch(Moved, 250, 400, 1);
    EXPECT_EQ(input().TouchZoom(), 0.5f);
    touch(Began, 100, 100, 2);
    EXPECT_EQ(input().TouchZoom(), 0);
    EXPECT_THAT(changes, testing::ElementsAre(1, -0.5f));
}

TEST_F(InputTest, ADisplayWithoutADensityCountsAs320)
{
    // A density of zero is replaced by 320, so 640 by 960 pixels measure 2 by 3 inches.
    Screen::SetDpi(0);
    Screen::SetSize({640, 960});
    Frames(1);
    EXPECT_THAT(input().ScreenData().ScreenSizeInch(), IsNear(2, 3));
}

}  // namespace
