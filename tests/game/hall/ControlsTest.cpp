/*
 * Checks how input, pads and boosts behave while the hall is hidden, reset and shown again. The
 * tests open the hall with a number of unlocked items, put the player on a pad or push touches,
 * and use HideAndReset and ShowHall for the trip into a machine and back. What must survive that
 * trip, such as a running boost, is told apart from what must not, such as a half-filled ring or a
 * finger that has been lifted.
 */
#include "engine/scene/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/input/InputManager.h"
#include "game/hall/HallTest.h"
#include "game/hall/boosts/IncomeBoostButton.h"
#include "game/hall/machines/ArcadeMachine.h"
#include "game/hall/machines/ArcadeMachinePanel.h"
#include "game/hall/player/Player.h"

using namespace engine;

namespace {

using ControlsTest = HallTest;

TEST_F(ControlsTest, APadWaitsForAFreshStepAfterTheHallReturns)
{
    Open(1);
    int starts = 0;
    Object("Machine 0").GetInChildren<ArcadeMachinePanel>()->OnActivateStart.Add([&] { ++starts; });
    HideAndReset();
    // The player is put on the pad while the hall is hidden, so on its return the player is
    // already there without having stepped on.
    StandOn("Machine 0/Unlocked Root/Pad");
    ShowHall();
    Frames(5);
    // Ends the animations begun in the frames since the return. The pad must not take this as its
    // cue to start either.
    tween::KillAll(sdk::VantaIDsBase::IdsToExcludeFromGameReset());
    Wait(2);
    EXPECT_EQ(starts, 0);

    // The frames spent off the pad let it notice the leaving, without which the next step would
    // not count as a fresh one.
    StandAside();
    Frames(5);
    StandOn("Machine 0/Unlocked Root/Pad");
    Frames(5);
    EXPECT_EQ(starts, 1);
}

TEST_F(ControlsTest, ARingThatIsFillingWhenTheHallHidesLeadsNowhere)
{
    Open(1);
    const auto* pad = Object("Machine 0").GetInChildren<ArcadeMachinePanel>();
    bool isEntered = false;
    ArcadeMachine::OnEnter.Add([&](int) { isEntered = true; });
    StandOn("Machine 0/Unlocked Root/Pad");
    Wait(0.5f);
    // The ring must have begun to fill, or the checks after the reset would hold without proving
    // anything.
    ASSERT_GT(pad->m_FillImage->FillAmount(), 0);
    HideAndReset();
    Wait(2);
    EXPECT_FALSE(isEntered);
    EXPECT_EQ(pad->m_FillImage->FillAmount(), 0);
}

TEST_F(ControlsTest, APlayerWhoseFingerLiftedInAMachineStandsOnTheReturn)
{
    Open(1);
    const Player* player = driver::PlayerObject().Get<Player>();
    Input::Push({eTouchPhase::Began, {270, 300}, 0});
    Frames(3);
    Input::Push({eTouchPhase::Moved, {270, 400}, 0});
    Frames(3);
    ASSERT_TRUE(player->IsMoving());

    HideAndReset();
    // The finger is lifted while the hall is hidden, and the player must not walk on with the last
    // direction when it returns.
    Input::Push({eTouchPhase::Ended, {270, 400}, 0});
    Frames(3);
    ShowHall();
    Frames(3);
    EXPECT_FALSE(player->IsMoving());
}

TEST_F(ControlsTest, ABoostPausesInTheHallOutlastsAResetAndStrengthensTheNext)
{
    Prefs::SetInt("IsIncomeBoostShown", 1);
    Open(1);
    HideAndReset();
    Wait(1);
    const auto* button = Object("Income Boost").Get<IncomeBoostButton>();
    Screen_BoostConfirmation::OnUse(Screen_BoostConfirmation::eBoostType::Income);
    Wait(10.6f);
    EXPECT_EQ(button->m_TitleText->GetText(), "x2 income!");

    ShowHall();
    // A minute in the shown hall must not count, or the boost would be over instead of reading 35
    // below.
    Wait(60);
    HideAndReset();
    Wait(1);
    EXPECT_EQ(button->m_Timer->GetText(), "35");
    HideAndReset();
    // With 35 seconds on display, 34 leave the boost running and one more ends it, in spite of the
    // second reset. The button then offers the next one at x2.2 instead of x2.
    Wait(34);
    EXPECT_TRUE(IncomeBoostButton::IsActive());
    Wait(1);
    EXPECT_FALSE(IncomeBoostButton::IsActive());
    EXPECT_EQ(button->m_IncreaseValueText->GetText(), "x2.2");
}

TEST_F(ControlsTest, ABoostsTimerShowsTheSecondsLeftAsTheyPass)
{
    Prefs::SetInt("IsIncomeBoostShown", 1);
    Open(1);
    HideAndReset();
    Wait(1);
    const auto* button = Object("Income Boost").Get<IncomeBoostButton>();
    Screen_BoostConfirmation::OnUse(Screen_BoostConfirmation::eBoostType::Income);
    Frames(1);
    // The first reading is the base, so the test does not depend on how long a boost lasts.
    const int first = std::stoi(button->m_Timer->GetText());
    for (const int passed : {1, 2, 3}) {
        Wait(1);
        EXPECT_EQ(button->m_Timer->GetText(), std::to_string(first - passed));
    }
}

TEST_F(ControlsTest, APinchZoomsWithinItsLimitsAndOnlyDuringPlay)
{
    GameConfig::Instance()->Camera.ZoomType = static_cast<int>(sdk::eCameraZoomType::Dolly);
    GameConfig::Instance()->Camera.ZoomDolly = {1, {-5, 5}};
    Open(0);
    sdk::InputManager::OnTouchZoomDelta(4.5f);
    EXPECT_EQ(Object("Dolly").LocalPosition().z, 0);

    // The same pinch that was ignored before now counts: 4.5 + 1 = 5.5 is held at the upper limit
    // of 5.
    sdk::GameManager::Instance()->GameState = sdk::eGameState::Playing;
    sdk::InputManager::OnTouchZoomDelta(4.5f);
    sdk::InputManager::OnTouchZoomDelta(1);
    EXPECT_EQ(Object("Dolly").LocalPosition().z, 5);
}

}  // namespace
