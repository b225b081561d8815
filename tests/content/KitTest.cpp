/*
 * Checks the interface kit inside a running game scene: the popup's fit in odd windows, the
 * counters' place and choice, a reward's flight and the sounds of a press. A test hands Start a
 * callback that adds its widgets to the scene and keeps pointers to them in the test's locals. It
 * then changes the window, storage, phase or input, lets frames pass, and reads the result from
 * the live scene objects. The frames matter, since what is read is the scene as it stands after
 * them.
 */
#include "content/kit/Kit.h"
#include "driver/Touching.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/core/screens/MenuScreenBase.h"
#include "framework/core/sound/SoundManager.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/phases/GamePhaseController.h"
#include "support/FrameworkTest.h"

using namespace content;
using namespace engine;
using enum sdk::eCollectableType;

namespace {

class KitTest : public FrameworkTest {
protected:
    // Counter types in the order the search meets them, leaving out inactive ones. The tests
    // compare whole vectors, so a counter too many, one missing or a changed order each fails.
    std::vector<sdk::eCollectableType> ShownCounters() const
    {
        std::vector<sdk::eCollectableType> shown;
        for (const auto& counter : m_Scene.Hud->GetAllInChildren<sdk::CollectableUpdater>(eSearch::ActiveOnly))
            shown.push_back(counter->CollectableType());
        return shown;
    }
};

TEST_F(KitTest, TheLargestPopupFitsEveryWindowAndCoversAScreenBuiltAfterIt)
{
    sdk::MenuScreenBase* popupScreen = nullptr;
    SceneObject* popup = nullptr;
    SceneObject* below = nullptr;
    Start([&](const GameScene& i_Scene) {
        const auto [screen, body] = AddScreen<sdk::MenuScreenBase>(i_Scene.Screens, "Over", eBackdrop::Dim);
        popupScreen = screen;
        popup = AddPopup(body, {.Title = "TITLE", .Size = {980, 1480}});
        // Added after the popup's screen, which is what makes the later check worth something: the
        // open popup has to cover a button that was built after it.
        below = AddIconButton(i_Scene.Screens, "Below", BottomLeft(70, 70, 130), eHue::Blue, "icons/gift")->Owner();
    });
    // Without this check the Covered results below would prove nothing, as the button might have
    // been out of reach from the start.
    EXPECT_EQ(driver::ReachOf(*below), driver::eReach::Reachable);

    popupScreen->Open();
    // From a tall, narrow window to one wider than it is high, all with the popup left open, so it
    // must adapt to each change of size and not just to the size it opened in.
    for (const Vec2Int& size : {Vec2Int{540, 1260}, {540, 1080}, {540, 960}, {720, 960}, {1600, 900}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::SetSize(size);
        Wait(0.5f);
        const Rect close = popup->FindChild("Close Button")->Get<RectTransform>()->ScreenRect(nullptr);
        const Rect counters = m_Scene.Hud->FindDescendant("Counter Row")->Get<RectTransform>()->ScreenRect(nullptr);
        EXPECT_LE(close.Max().x, size.x);
        // The close button may touch the counter row's lower edge but not reach into it.
        EXPECT_LE(close.Max().y, counters.Min.y);
        EXPECT_EQ(driver::ReachOf(*below), driver::eReach::Covered);
    }
}

TEST_F(KitTest, AWindowWiderThanUprightKeepsTheCountersInAColumnInItsMiddle)
{
    Start();
    const auto* area = m_Scene.Hud->FindDescendant("Counter Row")->Parent()->Get<RectTransform>();
    struct Case {
        Vec2Int Size;
        float Left, Right;  ///< Of the counters' area, in pixels.
    };
    // A window of 3:4 or narrower gives the area its whole width, as 768 of 1024 does. A wider one
    // gives three quarters of its height, centred: 720 high makes 540, and (1280 - 540) / 2 = 370
    // is the left edge; 900 high makes 675, from 462.5 to 1137.5.
    for (const auto& [size, left, right] : {Case{{540, 960}, 0, 540}, Case{{768, 1024}, 0, 768},
                                            Case{{1280, 720}, 370, 910}, Case{{1600, 900}, 462.5f, 1137.5f}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::SetSize(size);
        Wait(0.2f);
        const Rect rect = area->ScreenRect(nullptr);
        EXPECT_NEAR(rect.Min.x, left, 1);
        EXPECT_NEAR(rect.Max().x, right, 1);
    }
}

TEST_F(KitTest, ARewardFliesToItsCounter)
{
    sdk::CollectableSender* reward = nullptr;
    Start([&](const GameScene& i_Scene) { reward = AddReward(i_Scene.Screens, "Reward", Cell(400, 100), Coupon); });
    sdk::StorageManager::Instance()->SetCollectable(Coupon, 5);

    // The 5 coupons already stored show that the reward is added and does not replace them: 5 +
    // 12340 = 12345, which the counter rounds to 12.35k.
    reward->Set(12340);
    EXPECT_EQ(reward->GetInChildren<Text>()->GetText(), "+12.34k");
    reward->Send();
    Wait(5);
    EXPECT_EQ(m_Scene.Hud->FindDescendant("Coupon Counter")->GetInChildren<Text>()->GetText(), "12.35k");
}

TEST_F(KitTest, AStageShowsItsOwnCoinAndTheHallNone)
{
    Start();
    // The levels are out of order, and each round returns to the hall, so a coin left over from
    // the round before would show up in the comparison.
    for (const auto& [level, coin] : {std::pair{3, Coin3}, {1, Coin1}, {6, Coin6}}) {
        sdk::StorageManager::Instance()->SetCurrentLevel(level);
        GamePhaseController::OnPhaseChanged(eGamePhase::ArcadeMachine);
        Frames(1);
        EXPECT_EQ(ShownCounters(), (std::vector{coin, AdTicket}));

        GamePhaseController::OnPhaseChanged(eGamePhase::GlobalMap);
        Frames(1);
        EXPECT_EQ(ShownCounters(), (std::vector{Cash, Coupon, AdTicket}));
    }
}

TEST_F(KitTest, APressSoundsAClickARefusalWhileTheButtonIsOffOrItsOwnSound)
{
    sdk::ExtendedButton* plain = nullptr;
    sdk::ExtendedButton* claim = nullptr;
    Start([&](const GameScene& i_Scene) {
        plain = AddButton(i_Scene.Screens, "Plain", Middle(-250, 0, 400, 150), {});
        claim = AddButton(i_Scene.Screens, "Claim", Middle(250, 0, 400, 150), {});
        SetPressSound(claim, "ui/reward");
    });
    const sdk::SoundManager& sound = *m_Scene.Sound;
    // Presses and releases at the button's centre of reach, a frame for each, and tells which
    // source then plays: the interface's first, the game's second.
    const auto press = [&](const sdk::ExtendedButton* i_Button) {
        const Vec2 pixel = *driver::ScreenPosition(*i_Button->Owner());
        Input::Push({eTouchPhase::Began, pixel});
        Frames(1);
        Input::Push({eTouchPhase::Ended, pixel});
        Frames(1);
        return std::pair(sound.SFXUIAudioSource->IsPlaying(), sound.SFXGameAudioSource->IsPlaying());
    };
    EXPECT_EQ(press(plain), std::pair(true, false));
    // Lets the click die away, or the next press would still find the interface's source playing.
    Wait(2);
    EXPECT_EQ(press(claim), std::pair(false, true));
    Wait(1);
    EXPECT_TRUE(sound.SFXGameAudioSource->IsPlaying()) << "the fanfare, not the refusal, rings on";
    Wait(1);

    // A refusal is short, and takes the place of the button's own sound.
    plain->SetInteractable(false);
    // The refusal reads this variable by reference at the time of the press, so it has to live as
    // long as the button can be pressed.
    bool isClaimRefused = true;
    SetRefusal(claim, [&] { return isClaimRefused; });
    // Two ways to be refused: plain is switched off, while claim stays on and has a condition that
    // holds. A second later both must be silent, which tells the refusal from claim's own sound,
    // still ringing at that point above.
    for (const sdk::ExtendedButton* refused : {plain, claim}) {
        EXPECT_EQ(press(refused), std::pair(false, true)) << refused->Owner()->Name();
        Wait(1);
        EXPECT_FALSE(sound.SFXGameAudioSource->IsPlaying()) << refused->Owner()->Name();
    }
}

}  // namespace
