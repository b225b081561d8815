/*
 * Sends taps and held fingers through the driver and checks that they reach just what a player
 * could touch. Probe buttons on a canvas above the game's own count their clicks, so a wrong click
 * shows in the number. The monkey test plays one script in two drivers and compares the state they
 * end in.
 */
#include "driver/SceneQueries.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Scenario.h"

using namespace engine;
using TouchTest = Scenario;

TEST_F(TouchTest, ATapClicksWhatAPlayerCouldPressAndNothingElse)
{
    Do("start");
    SceneObject* canvas = SceneObject::Create("Topmost");
    // The highest order puts the probe above the screens of the game, which could otherwise cover
    // it.
    canvas->Add<Canvas>(eDrawSpace::Overlay, INT_MAX);
    auto* button = canvas->AddChild("Probe")->Add<Button>();
    button->Owner()->AddChild("Label")->Add<Text>("GO");
    int clicks = 0;
    button->OnClick.Add([&] { ++clicks; });

    // A tap on the label counts as one on its button, so these two taps account for both clicks
    // expected at the end.
    const Json found = Do("tap Probe\n tap Probe/Label\n find Probe");
    EXPECT_EQ(found["text"].AsText(), "GO");
    EXPECT_EQ(found["screen"].Dump(), "[270.0,480.0]");

    button->Rectangle()->SetAnchoredPosition({300, 0});
    EXPECT_TRUE(Fails("tap Probe")) << "off the screen";
    // Back in place before the cover goes up, so that the next failure can only come from the
    // cover.
    button->Rectangle()->SetAnchoredPosition({0, 0});
    canvas->AddChild("Cover")->Add<Image>()->SetAcceptsPointers(true);
    EXPECT_TRUE(Fails("tap Probe")) << "covered";
    canvas->SetActive(false);
    EXPECT_TRUE(Fails("tap Probe")) << "hidden";
    EXPECT_EQ(clicks, 2);
}

TEST_F(TouchTest, TheMonkeyBreaksNothingAndDoesTheSameEachTime)
{
    const std::string hash = Do("monkey 60\n stats")["hash"].AsText();
    // The first game is shut down before the second one is created for the same script.
    m_Driver.Quit();
    EXPECT_EQ(driver::Driver({}).RunScript("monkey 60\n stats")["hash"].AsText(), hash);
}

TEST_F(TouchTest, AFingerHeldAsTheGameGoesToTheBackgroundIsCancelled)
{
    Do("start\nplay hall\ntouch down 270 300\ntouch move 330 300\nwait 0.5");
    const SceneObject& player = driver::RequireObject("Player");
    const SceneObject& joystick = driver::RequireObject("Joystick Outline");
    ASSERT_TRUE(joystick.IsActive());

    Do("pause\nresume\nwait 0.5");
    // Taken after the resume while the script still holds the finger down, so a touch that had
    // survived the pause would move the player on from here.
    const Vec3 stopped = player.Position();
    Do("wait 1\ntouch up 330 300\nwait 0.5");
    EXPECT_FALSE(joystick.IsActive());
    EXPECT_LT(glm::distance(player.Position(), stopped), 0.1f) << "the player stands still";

    Do("touch down 270 300\ntouch move 200 300\nwait 0.5");
    EXPECT_TRUE(joystick.IsActive()) << "the next finger steers again";
    Do("touch up 200 300");

    SceneObject* canvas = SceneObject::Create("Topmost");
    canvas->Add<Canvas>(eDrawSpace::Overlay, INT_MAX);
    auto* button = canvas->AddChild("Probe")->Add<Button>();
    int clicks = 0;
    button->OnClick.Add([&] { ++clicks; });
    // The finger rests on the middle of the screen, where the probe lies, and lifts at the same
    // place. Without the pause that would be a click.
    Do("touch down 270 480\npause\nresume\nwait 0.5\ntouch up 270 480\nwait 0.1");
    EXPECT_EQ(clicks, 0) << "a button held is released, not clicked";
    Do("tap Probe");
    EXPECT_EQ(clicks, 1);
}
