/*
 * Plays the hall by script and checks what the player can reach and see there: doors and fences,
 * pads and their signs, the tutorial, the gift, the customers' lines and the pace of unlocking.
 * Many tests place the player or a sign by hand and then wait, because pads, physics and fading
 * need frames to follow. Whether one thing covers another is judged by rectangles in screen
 * pixels. Parts that stand in the hall are projected through the main camera, while the shop
 * buttons are measured without one, and only then can the two be compared.
 */
#include "driver/HallQueries.h"
#include "driver/SceneQueries.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/input/InputManager.h"
#include "game/hall/config/GameConfig.h"
#include "game/hall/customers/Customer.h"
#include "game/hall/customers/CustomerManager.h"
#include "game/hall/pads/ActivatePanel.h"
#include "support/Scenario.h"

#include <fmt/format.h>

using namespace engine;

namespace {

using HallPlay = Scenario;
using LongHallPlay = Scenario;

TEST_F(HallPlay, ANewPlayerUnlocksTheFirstMachineAtOnceAndKeepsIt)
{
    EXPECT_LT(Do("play hall\nplay unlocks 1")["seconds"].AsDouble(), 15);
    Do("restart\nplay hall");
    EXPECT_TRUE(Do("find Machine 0/Unlocked Root")["active"].AsBool());
    EXPECT_EQ(Stored("TutorialStep").AsInt(), 1);
}

TEST_F(HallPlay, DoorsSwingAndGatesAndFencesBar)
{
    // The short drag from the door sends the player through it, and the wing is measured while it
    // is still swung out. Four seconds after the player has walked off it must hang within 2
    // degrees of closed.
    Do("play hall\nwalk Counter/Queue\nwalk Door\ntouch down 300 300\ntouch move 300 200\nwait 0.2\ntouch up 300 200");
    const SceneObject& wing = driver::RequireObject("Left Wing");
    // Angles wrap at 360, so a wing at 350 degrees is 10 degrees from closed and not 350.
    // DeltaAngle gives that difference with a sign, and a wing may swing either way.
    EXPECT_GT(std::abs(DeltaAngle(0, wing.LocalEuler().y)), 5);
    Do("walk Counter/Queue\nwait 4");
    EXPECT_NEAR(DeltaAngle(0, wing.LocalEuler().y), 0, 2);
    EXPECT_TRUE(Fails("walk Soda Stand/Queue"));
    // Customers come and go along the street, out of the player's sight.
    for (const char* place : {"Exit Point", "Entrance"})
        EXPECT_TRUE(Fails(std::string("walk ") + place)) << place;
}

TEST_F(HallPlay, NoSignShowsUnderTheShopButtons)
{
    Do("set UnlockedAmount 3\nset TutorialStep 4\nplay hall\nwait 1");
    const Rect buttons =
        driver::RequireObject("Shop Buttons/Safe Area/Column").Get<RectTransform>()->ScreenRect(nullptr);
    // A sign counts as covered as soon as one active part overlaps the column of buttons in both
    // directions. Edges that merely touch do not count.
    const auto isUnderButtons = [&](const SceneObject& i_Sign) {
        return std::ranges::any_of(i_Sign.Children(), [&](const SceneObject* i_Part) {
            const Rect part = i_Part->Get<RectTransform>()->ScreenRect(Camera::Main());
            return i_Part->IsActive() && part.Min.x < buttons.Max().x && buttons.Min.x < part.Max().x &&
                   part.Min.y < buttons.Max().y && buttons.Min.y < part.Max().y;
        });
    };
    int shown = 0, hidden = 0;
    // Each round judges the signs from where the round before left the player: first from the
    // place where the hall was entered, then from Counter/Queue, then from Converter/Pad.
    for (const std::string place : {"Counter/Queue", "Converter/Pad", "Machine 0/Queue"}) {
        for (const auto& canvas : Scenes::FindAll<Canvas>()) {
            const auto* group = canvas->Get<CanvasGroup>();
            if (canvas->Name() != "Sign" || !group)
                continue;
            if (isUnderButtons(*canvas->Owner())) {
                EXPECT_EQ(group->Alpha(), 0) << canvas->Owner()->Path() << " before walking to " << place;
                ++hidden;
            } else {
                // Only a sign in full view counts as shown; one that is partly faded adds to
                // neither number.
                shown += group->Alpha() == 1;
            }
        }
        Do("walk " + place + "\nwait 1");
    }
    // Both cases must have come up. If no sign had ever lain under the buttons, the loop would
    // have passed without testing anything.
    EXPECT_GT(hidden, 0);
    EXPECT_GT(shown, 0);
}

// The player works these pads from behind them, under signs that stand above them on the screen.
TEST_F(HallPlay, ASignAboveItsPadLeavesThePlayersHeadInSight)
{
    Do("set UnlockedAmount 3\nset TutorialStep 4\nads nofill\nplay hall");
    SceneObject& player = driver::RequireObject("Player");
    for (const std::string pad : {"Counter/Pad", "Converter/Pad", "Table/For Purchase Root/Unlock Panel"}) {
        Do("walk " + pad);
        // Walking alone would stop anywhere on the pad, so the player is moved to the exact spot,
        // 0.7 units along the forward axis from its centre.
        player.SetPosition(driver::RequireObject(pad).Position() + c_FORWARD * 0.7f);
        Do("wait 1");
        // The head is taken to be 1.4 units above the feet, and only this one point has to stay
        // clear of the sign's parts.
        const Vec3 head = Camera::Main()->WorldToScreenPoint(player.Position() + c_UP * 1.4f);
        for (const SceneObject* part : driver::RequireObject(pad + "/Sign").Children()) {
            const Rect rect = part->Get<RectTransform>()->ScreenRect(Camera::Main());
            EXPECT_FALSE(part->IsActive() && rect.Contains(Vec2(head))) << pad << ": " << part->Name();
        }
    }
}

// A player who runs along a wall into the mouth of a gap beside a piece of furniture, narrower than itself, and then
// turns away from the wall slides off at once rather than stay wedged there.
TEST_F(HallPlay, ThePlayerTurningOutOfTheMouthOfAGapSlidesFree)
{
    Do("set IsFirstLaunch 0\nset UnlockedAmount 14\nset TutorialStep 4\nads nofill\nplay hall");
    SceneObject& player = driver::PlayerObject();
    // Zero degrees points along z and 90 along x: (sin 90, 0, cos 90) is (1, 0, 0).
    const auto way = [](float i_Degrees) {
        return Vec3(std::sin(glm::radians(i_Degrees)), 0, std::cos(glm::radians(i_Degrees)));
    };
    const Vec2 finger = Vec2(Screen::Size()) * Vec2(0.6f, 0.25f);
    const auto run = [&](float i_Degrees, double i_Seconds) {
        // The joystick steers relative to the view, so the way wanted in the world is first turned
        // back by the camera's yaw. Without this the player would run off at an angle to the wall.
        const Vec3 seen = Euler(0, -Camera::Main()->Owner()->EulerAngles().y, 0) * way(i_Degrees);
        // The radius times the screen's dots per inch gives pixels, so the finger is held at the
        // joystick's rim whatever the resolution.
        const float reach = GameConfig::Instance()->Input.Joystick.Radius * Screen::Dpi();
        // Sixty frames make a second, so 0.6 seconds are 36 frames. The finger is placed anew in
        // each of them, measured from where the joystick is at that moment.
        for (int frame = 0; frame < i_Seconds * 60; ++frame) {
            Input::Push(
                {eTouchPhase::Moved, sdk::InputManager::Instance()->JoystickPosition() + Vec2(seen.x, seen.z) * reach});
            m_Driver.Frame();
        }
    };
    struct Gap {
        const char* Where;
        Vec3 From;
        float Along, Away;
    };
    // Each gap has a start, the heading along the wall and the heading away from it. The player
    // turns off by 45 degrees at the first gap and by 30 at the second.
    for (const auto& [where, from, along, away] : {Gap{"behind the umbrella", {5, 0, -0.5f}, 90, 135},
                                                   Gap{"beside the hotdog stand's plant", {8.75f, 0, 21}, 0, 30}}) {
        player.SetPosition(from);
        // Speed and facing are set as well as the place, so nothing of the run at the first gap
        // carries over into the second.
        player.Get<Rigidbody>()->SetVelocity(c_ZERO);
        player.Get<Rigidbody>()->SetRotation(LookRotation(way(along)));
        Input::Push({eTouchPhase::Began, finger});
        m_Driver.Frame();
        run(along, 0.6);
        const Vec3 stopped = player.Position();
        run(away, 0.5);
        Input::Push({eTouchPhase::Ended, finger});
        Do("wait 0.5");
        // Half a second of running has to bring the player more than half a unit from where the
        // first run ended; one who is wedged in the mouth stays below that.
        EXPECT_GT(glm::distance(player.Position(), stopped), 0.5f) << where;
    }
}

// Seen from above and in front, a player whose feet stand on a pad's far half looks on it, and so does one whose feet
// stand just in front of it, under its sign, with the head over the ring; one a metre behind it or a step further in
// front looks beside it.
TEST_F(HallPlay, APadTakesAPlayerWhoLooksOnIt)
{
    Do("set IsIdlePlayingTutorialShown 1\nset IsFirstLaunch 0\nset UnlockedAmount 1\nset TutorialStep 4\nads "
       "nofill\nplay hall");
    const std::string pad = "Machine 0/Unlocked Root/Pad";
    Do("walk " + pad + "\nwalk Counter/Pad\nwait 2");
    Vec3 towardsCamera = -Camera::Main()->Owner()->Forward();
    // Laid flat on the floor and brought to length 1, so that the numbers below are true distances
    // along the floor, positive towards the camera.
    towardsCamera = glm::normalize(Vec3(towardsCamera.x, 0, towardsCamera.z));
    SceneObject& player = driver::RequireObject("Player");
    // The four spots enclose both edges of the area that counts as on the pad: the near edge lies
    // between 1.2 and 1.6, the far one between -0.5 and -1.
    for (const auto& [side, isOnIt] : {std::pair{-1.f, false}, {-0.5f, true}, {1.2f, true}, {1.6f, false}}) {
        player.SetPosition(driver::RequireObject(pad).Position() + towardsCamera * side);
        Do("wait 4");
        EXPECT_EQ(Do("find Screen_Welcome")["active"].AsBool(), isOnIt) << "standing on the side " << side;
        // A spot that works opens the welcome screen, so the machine has to be entered, left again
        // and walked away from before the next spot can be tried.
        if (isOnIt)
            Do("tap Tap To Start Button\nwait 0.6\ntap Exit Button\nwait 2\nwalk Counter/Pad\nwait 1");
    }
}

// The parameter is the saved UnlockedAmount, so the same check runs on halls opened to different
// degrees, which have different pads next to each other.
class PadSigns : public Scenario, public testing::WithParamInterface<int> {};

// A player who stands between two pads sees both their signs in full, side by side.
TEST_P(PadSigns, NeverOverlapWhileThePlayerStandsBetweenTheirPads)
{
    Do(fmt::format("set IsFirstLaunch 0\nset UnlockedAmount {}\nset TutorialStep 4\nads nofill\nplay hall",
                   GetParam()));
    std::vector<SceneObject*> pads;
    for (const auto& pad : Scenes::FindAll<ActivatePanel>())
        pads.push_back(pad->Owner());
    const auto isOver = [](const SceneObject& i_Sign, const SceneObject& i_Other) {
        // Parts are compared one by one, because one rectangle around a whole sign would also take
        // in the empty space between its parts and report overlaps that nobody sees.
        const auto rects = [](const SceneObject& i_Sign) {
            std::vector<Rect> rects;
            for (const SceneObject* part : i_Sign.Children())
                if (part->IsActive())
                    rects.push_back(part->Get<RectTransform>()->ScreenRect(Camera::Main()));
            return rects;
        };
        for (const Rect& a : rects(i_Sign))
            for (const Rect& b : rects(i_Other))
                if (a.Min.x < b.Max().x && b.Min.x < a.Max().x && a.Min.y < b.Max().y && b.Min.y < a.Max().y)
                    return true;
        return false;
    };
    for (size_t i = 0; i < pads.size(); ++i)
        for (size_t j = i + 1; j < pads.size(); ++j) {
            // Each pair is tried once, from the point halfway between its pads. Pads more than 3.3
            // units apart are passed over, since nobody stands at both of them at once.
            const Vec3 middle = (pads[i]->Position() + pads[j]->Position()) / 2.f;
            if (glm::distance(pads[i]->Position(), pads[j]->Position()) > 3.3f)
                continue;
            driver::PlayerObject().SetPosition(middle);
            Do("wait 1");
            EXPECT_FALSE(isOver(*pads[i]->FindChild("Sign"), *pads[j]->FindChild("Sign")))
                << pads[i]->Path() << " and " << pads[j]->Path();
        }
}

// Range leaves out its end, so the values are 0 to 14, and 14 is the number of unlocks after which
// the last test here takes the whole hall as open.
INSTANTIATE_TEST_SUITE_P(EachUnlock, PadSigns, testing::Range(0, 15));

// The player's pose is held still, so that only the sign moves; signs fade on the real clock.
TEST_F(HallPlay, ASignFadesOnlyWellBeforeThePlayersFaceAndComesBackOnceItIsClear)
{
    Do("set UnlockedAmount 3\nset TutorialStep 4\nads nofill\nplay hall\nwait 1");
    Time::SetScale(0);
    const Camera& camera = *Camera::Main();
    Bounds face;
    driver::PlayerObject().ForEachObject(eSearch::ActiveOnly, [&](const SceneObject& i_Part) {
        if (i_Part.Name() == "Eyes" || i_Part.Name() == "Mouth")
            face.Add(i_Part.Get<MeshRenderer>()->WorldBounds());
    });
    Bounds pixels;
    // The bits of the counter choose the corners: 5 is 101 in binary and takes x and z from the
    // maximum and y from the minimum. All eight are projected because the camera looks at an
    // angle, and the outline on the screen may hang on any of them.
    for (int corner = 0; corner < 8; ++corner)
        pixels.Add(
            camera.WorldToScreenPoint(glm::mix(face.Min, face.Max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2))));
    const Vec2 top{pixels.Center().x, pixels.Max.y};
    const float height = pixels.Size().y;
    SceneObject& sign = driver::RequireObject("Table/For Purchase Root/Unlock Panel/Sign");
    const Vec3 start = sign.Position();
    const RectTransform& card = *sign.FindChild("Panel")->Get<RectTransform>();
    // Its card reaches down over that share of the face, from above the middle.
    const auto lowerOver = [&](float i_Share) {
        const Rect rect = card.ScreenRect(&camera);
        // How many pixels one unit along the camera's up axis covers at the sign's first depth. It
        // turns a distance on the screen into one in the world: at 100 pixels to the unit, a move
        // of 50 pixels is 0.5 units. It holds only at that depth, so this helper has to be used
        // before behindFace moves the sign away from it.
        const Vec3 pixels = camera.WorldToScreenPoint(start + camera.Owner()->Up()) - camera.WorldToScreenPoint(start);
        // The card's lower edge is brought to the given share of the face's height below its top:
        // 0.5 puts it halfway down, and -0.1 leaves a gap of a tenth above the face. Sideways the
        // card is centred on the face.
        const Vec2 move = Vec2(top.x - rect.Center().x, top.y - height * i_Share - rect.Min.y);
        sign.SetPosition(sign.Position() + camera.Owner()->Right() * (move.x / glm::length(Vec2(pixels))) +
                         camera.Owner()->Up() * (move.y / pixels.y));
        Do("wait 0.5");
        return sign.Get<CanvasGroup>()->Alpha();
    };
    // The order of these four matters. The same tenth gives a visible sign on the way in and a
    // faded one on the way back, because a sign that has faded returns only when it is quite clear
    // of the face. This keeps it from flickering at the edge.
    EXPECT_EQ(lowerOver(0.1f), 1) << "grazing the face";
    EXPECT_EQ(lowerOver(0.5f), 0) << "over the eyes";
    EXPECT_EQ(lowerOver(0.1f), 0) << "back to grazing it";
    EXPECT_EQ(lowerOver(-0.1f), 1) << "clear";

    // Pushed back to the face's depth, as an idle player's sway does, it stays faded until it is well behind the face.
    const auto behindFace = [&](float i_Metres) {
        // The z of a screen point is its depth in front of the camera. With the card at 9, the
        // face at 10 and 0.4 asked for, the sign moves 1.4 along the view and ends up 0.4 behind
        // the face.
        const float depth = camera.WorldToScreenPoint(card.Owner()->Position()).z;
        const float faceDepth = camera.WorldToScreenPoint(face.Center()).z;
        sign.SetPosition(sign.Position() + camera.Owner()->Forward() * (faceDepth + i_Metres - depth));
        Do("wait 0.5");
        return sign.Get<CanvasGroup>()->Alpha();
    };
    EXPECT_EQ(lowerOver(0.5f), 0) << "over the eyes again";
    EXPECT_EQ(behindFace(0.05f), 0) << "just behind the face";
    EXPECT_EQ(behindFace(0.4f), 1) << "well behind it";
}

TEST_F(HallPlay, APlayMeBubbleFadesUnderTheShopButtons)
{
    Do("set UnlockedAmount 2\nset TutorialStep 4\nads nofill\nplay hall\nwalk Machine 1/Queue");
    const SceneObject& bubble = driver::RequireObject("Machine 0/Unlocked Root/Bubble Point/Play Me");
    // The bubble comes up in its own time and is ready when it has grown to full size. The loop
    // allows 1200 steps of a tenth of a second, two minutes, and the assertion on the scale below
    // reports a bubble that never came.
    for (int step = 0; step < 1200 && bubble.LocalScale().x < 1; ++step)
        Do("wait 0.1");
    Do("wait 0.5");
    const SceneObject& canvas = *bubble.FindChild("Canvas");
    const Rect buttons =
        driver::RequireObject("Shop Buttons/Safe Area/Column").Get<RectTransform>()->ScreenRect(nullptr);
    const Rect picture = canvas.FindChild("Bubble")->Get<RectTransform>()->ScreenRect(Camera::Main());
    ASSERT_EQ(bubble.LocalScale().x, 1);
    // The fade is tested only if the bubble really lies under the buttons, so a changed layout
    // stops the test here instead of passing for the wrong reason.
    ASSERT_TRUE(picture.Min.x < buttons.Max().x && picture.Min.y < buttons.Max().y && buttons.Min.y < picture.Max().y);
    const auto* group = canvas.Get<CanvasGroup>();
    EXPECT_TRUE(group && group->Alpha() == 0);
}

TEST_F(HallPlay, TheTutorialTakesUnderTwoMinutes)
{
    EXPECT_LT(Do("play tutorial")["seconds"].AsDouble(), 120);
    EXPECT_EQ(Stored("TutorialStep").AsInt(), 4);
}

TEST_F(HallPlay, TheGiftComesOnceAStageHasBeenEnteredAndWaitsForItsVideo)
{
    // Ten minutes on the clock are not enough to bring the gift while no stage has been entered.
    // After a stage, the same ten minutes are.
    Do("set UnlockedAmount 2\nset TutorialStep 4\nplay hall\nclock 600\nwait 20");
    EXPECT_FALSE(Do("find Gift Button")["active"].AsBool());

    // The 30 seconds after the tap pass with the video still open, and the gift has to wait for it
    // to be closed.
    Do("play enter 1\nwait 15\nplay hall\nclock 600\nwait 2\ntap Gift Button\nwait 30\ntap Test Ad/Close Button\nwait "
       "4");
    EXPECT_GT(Stored("Cash").AsInt(), 10);
    EXPECT_FALSE(Do("find Gift Button")["active"].AsBool());
}

TEST_F(LongHallPlay, EveryLineMovesOnAfterAStageIsCompleted)
{
    Do("set UnlockedAmount 14\nset TutorialStep 4\nplay hall\nwalk Counter/Pad\nwait 60\nplay stage 1\nplay hall");
    // The list is a copy, so striking customers off it leaves the manager's own list alone, and
    // customers who arrive later are not in it.
    auto waiting = CustomerManager::Instance()->Customers();
    ASSERT_GT(waiting.size(), 15u);

    Do("walk Counter/Pad");
    // Each round waits one second in all, so the lines get at least five minutes. Entering the
    // hall again in each round gets the player back if something has opened in the meantime.
    for (int second = 0; second < 300 && !waiting.empty(); ++second) {
        Do("wait 0.5\nplay hall\nwait 0.5");
        // A customer is struck off when seen on the way to the exit. Whoever is left at the end
        // stood in a line that did not move on.
        std::erase_if(waiting,
                      [](const Customer* i_Customer) { return i_Customer->State() == eCustomerState::GoToExit; });
    }
    EXPECT_TRUE(waiting.empty());
    EXPECT_EQ(Do("stats")["stuck"].AsInt(), 0);
}

TEST_F(LongHallPlay, TheWholeHallOpensAtASteadyPace)
{
    const Json play = Do("play unlocks 14");
    double last = 0;
    for (const Json& mark : play["marks"].Items()) {
        // Each mark is measured against the one before, the first against 0. Marks at 100 and 350
        // pass with gaps of 100 and 250; one at 700 after them would fail with 350.
        EXPECT_LT(mark["at"].AsDouble() - last, 300) << mark.Dump();
        last = mark["at"].AsDouble();
    }
    // The last unlock has to fall between 1500 and 2700 seconds, so a hall that opens too fast
    // fails as well as one that drags.
    EXPECT_GT(last, 25 * 60);
    EXPECT_LT(last, 45 * 60);

    // An ad break may come up on the way.
    if (Fails("walk Counter/Pad"))
        Do("play hall\nwalk Counter/Pad");
    // The wait gives the lines time to fill up again before the customers are counted.
    const Json stats = Do("wait 90\nstats");
    EXPECT_GE(stats["customers"].AsInt(), 20);
    EXPECT_LE(stats["customers"].AsInt(), 30);
    EXPECT_EQ(stats["stuck"].AsInt(), 0);
}

}  // namespace
