/*
 * Runs small JSON controllers on a tiny hierarchy and checks which state the animator reaches and
 * how it poses a node. Tests set triggers and parameters first, then step frames, since states and
 * poses are read after the frames that act on them. The channel and controller tests need no
 * scene: they parse text directly and look at sampled values or at the error raised. The last test
 * loads the controllers in the animations folder.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/CameraRig.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <gmock/gmock.h>

using namespace engine;

namespace {

// "Missing" matches no node in the test hierarchy but still takes the first place in Walk's list,
// so Arm is second and its stagger of 0.5 puts it half a cycle away from the clip's own phase.
constexpr std::string_view k_Person = R"({
    "clips": {
        "Stand": {},
        "Walk": {"nodes": {"Missing, Arm": {"move.x": [0, 1], "stagger": 0.5}}},
        "Sit": {"nodes": {"Arm": {"move.x": -2, "scale": 0.5, "rotate.y": 90}}},
        "Cheer": {"length": 0.5, "loop": false}
    },
    "transitions": [
        {"on": "Sit", "if": {"Type": 1}, "to": "Sit", "fade": 0.5},
        {"on": "Walk", "to": "Walk", "fade": 0},
        {"on": "Stand", "to": "Stand"},
        {"on": "Cheer", "to": "Cheer"},
        {"from": "Cheer", "exit": 1, "to": "Stand"}
    ]
})";

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest()
    {
        // The rest pose is deliberately not neutral: x is 10 and the scale is 2, so a clip that
        // overwrote the pose instead of offsetting it would show at once.
        Build([&](SceneObject* i_Object) {
            m_Animator = i_Object->Add<Animator>(std::make_shared<AnimatorController>(Json::Parse(k_Person)));
            m_Arm = i_Object->AddChild("Body")->AddChild("Arm", {10, 0, 0});
            m_Arm->SetLocalScale({2, 2, 2});
        });
    }

    Animator* m_Animator;
    SceneObject* m_Arm;
};

// Sit stays pending because Type is not yet 1, while Walk fires and is used up, which is why its
// Bool reads false. "Unused" appears in no transition, and setting it must do no harm.
TEST_F(AnimatorTest, TriggersWaitForTheirConditionsAndAreServedInTheOrderSet)
{
    m_Animator->SetTrigger("Sit");
    m_Animator->SetBool("Walk", true);
    m_Animator->SetInteger("Unused", 3);
    Frames(1);
    EXPECT_EQ(m_Animator->State(), "Walk");
    EXPECT_FALSE(m_Animator->Bool("Walk"));

    // Stand is served before Sit although Sit's transition is listed first, so the order of
    // setting decides. Served the other way round, the two would end in Stand. The trigger that
    // was reset takes no part.
    m_Animator->SetTrigger("Stand");
    m_Animator->SetTrigger("Sit");
    m_Animator->SetInteger("Type", 1);
    m_Animator->SetTrigger("Cheer");
    m_Animator->ResetTrigger("Cheer");
    Frames(2);
    EXPECT_EQ(m_Animator->State(), "Sit");
}

// Cheer lasts 0.5 seconds. Two waits of 0.4 would run past its end, so still being in Cheer after
// the second proves that the trigger restarted it. The further 0.2 brings it to 0.6, beyond exit
// 1, and it moves to Stand.
TEST_F(AnimatorTest, ATriggerRestartsAOneShotWhichLeavesAtItsExitTime)
{
    for (int i = 0; i < 2; ++i) {
        m_Animator->SetTrigger("Cheer");
        Wait(0.4f);
        EXPECT_EQ(m_Animator->State(), "Cheer");
    }
    Wait(0.2f);
    EXPECT_EQ(m_Animator->State(), "Stand");
}

TEST_F(AnimatorTest, ALoopRunsOnAtTheAnimatorsSpeedThroughRepeatedTriggers)
{
    m_Animator->SetSpeed(0.5f);
    // At half speed a wait of 0.5 seconds is a quarter of the one-second clip. A looping [0, 1]
    // rises to 1 at half time and falls back, and the stagger starts Arm at phase 0.5, so the
    // offsets at phases 0.75, 0, 0.25 and 0.5 are 0.5, 0, 0.5 and 1. A restart on the repeated
    // trigger would give 10.5 each time.
    for (const float expected : {10.5f, 10.f, 10.5f, 11.f}) {
        m_Animator->SetTrigger("Walk");
        Wait(0.5f);
        EXPECT_NEAR(m_Arm->LocalPosition().x, expected, 1e-3f);
    }
}

TEST_F(AnimatorTest, FadesToOffsetsFromRestAndStartsAfreshWhenReactivated)
{
    m_Animator->SetInteger("Type", 1);
    m_Animator->SetTrigger("Sit");
    // Half of the 0.5 second fade: Sit moves x by -2 from 10, so halfway is 9, and 90 degrees is
    // at 45. Scale multiplies instead of adding, so 2 times 0.5 ends at exactly 1.
    Wait(0.25f);
    EXPECT_NEAR(m_Arm->LocalPosition().x, 9, 1e-3f);
    EXPECT_NEAR(m_Arm->LocalEuler().y, 45, 0.1f);
    Wait(0.3f);
    EXPECT_EQ(m_Arm->LocalScale(), c_ONE);

    // Walk is set but no frame runs before the owner is switched off. Reactivation must drop that
    // pending trigger as well as the pose, or the next frame would enter Walk.
    m_Animator->SetTrigger("Walk");
    m_Animator->Owner()->SetActive(false);
    m_Animator->Owner()->SetActive(true);
    Frames(1);
    EXPECT_EQ(m_Animator->State(), "Stand");
    EXPECT_EQ(m_Arm->LocalPosition().x, 10);
}

TEST_F(AnimatorTest, ANodeDestroyedWhileItsClipPlaysIsLeftAlone)
{
    m_Animator->SetTrigger("Walk");
    Frames(2);
    // The check goes through a Ref, which turns false once its object is gone; m_Arm is a plain
    // pointer and must not be used after this. The frames that follow would have the clip write to
    // the dead node if the animator still held it.
    const Ref<SceneObject> arm = m_Arm;
    arm->Destroy();
    Frames(3);
    EXPECT_FALSE(arm);
    EXPECT_EQ(m_Animator->State(), "Walk");
}

TEST_F(AnimatorTest, OneOutOfViewIsLeftAsItStandsAndPosedInTheFrameThatTheCameraCutsToIt)
{
    Build([](SceneObject* i_Object) {
        i_Object->SetTag(std::string(Camera::k_MainTag));
        i_Object->Add<CameraRig>();
        i_Object->Add<Camera>();
    });
    SceneObject* view = Scenes::Root()->AddChild("View");
    view->Add<VirtualCamera>();
    // The view sits at the origin and looks along positive z, so z = -20 is behind it. The half
    // turn further down brings the customer into sight.
    SceneObject* customer = AddModel(Scenes::Root()->AddChild("Behind", {0, 0, -20}), "people/customer");
    customer->Add<Animator>("people/customer")->CullOutOfView();
    SceneObject* arm = customer->FindDescendant("Arm Right");
    const Quat rest = arm->LocalRotation();

    customer->Get<Animator>()->SetTrigger("IsWalk");
    Wait(0.5f);
    EXPECT_EQ(arm->LocalRotation(), rest);

    view->SetLocalEuler({0, 180, 0});
    // A single frame is allowed: the animator has to see where the camera looks in this very
    // frame, or the customer would appear for one frame in its rest pose.
    Frames(1);
    EXPECT_NE(arm->LocalRotation(), rest);
}

TEST(ChannelTest, ReadsEachFormOfKeys)
{
    const struct {
        std::string_view Keys;
        bool Loops;
        float Phase;
        float Value;
    } cases[] = {
        {"7", false, 0.3f, 7},
        {"[0, 4]", true, 0.75f, 2},
        {"[0, 4]", false, 1, 4},
        {"[0, 4, 4, 0]", false, 0.5f, 4},
        {R"({"0.25": 2, "0.75": 6})", true, 0, 4},
        {R"({"0.25": 2, "0.75": 6})", false, 0, 2},
        {R"({"keys": [0, 4], "cycles": 2, "delay": 0.25, "ease": "linear"})", true, 0.6875f, 1},
        {R"({"keys": [0, 4], "cycles": 2})", false, 1, 4},
        {R"({"keys": [1, 2, 3, 4], "ease": "step"})", true, 0.7f, 3},
    };
    for (const auto& [keys, loops, phase, value] : cases) {
        std::vector<Channel::Key> read;
        // The keys live in the vector passed in and not in the channel alone, so Sample must get
        // the same vector that the constructor got.
        EXPECT_NEAR(Channel(Json::Parse(keys), loops, 0, read).Sample(phase, read), value, 1e-4f) << keys;
    }
}

// The faults are, in order, no clips, a zero length, an unknown property, an empty key list, key
// times that run backwards and a transition to a clip that does not exist.
TEST(AnimatorControllerTest, AFaultNamesItsPlace)
{
    const std::pair<std::string_view, std::string> cases[] = {
        {R"({"clips": {}})", "clips"},
        {R"({"clips": {"A": {"length": 0}}})", "A.length"},
        {R"({"clips": {"A": {"nodes": {"Arm": {"twist.x": 1}}}}})", "Arm.twist.x"},
        {R"({"clips": {"A": {"nodes": {"Arm": {"scale": []}}}}})", "Arm.scale"},
        {R"({"clips": {"A": {"nodes": {"Arm": {"scale": {"0.5": 1, "0.2": 2}}}}}})", "scale.0.2"},
        {R"({"clips": {"A": {}}, "transitions": [{"to": "B"}]})", "to: must name a clip"},
    };
    for (const auto& [text, place] : cases)
        EXPECT_THAT([text = text] { AnimatorController(Json::Parse(text)); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(place)));
}

TEST_F(AnimatorTest, EveryShippedControllerLoads)
{
    const std::filesystem::path folder = Assets::Folder() + "/animations";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".json")
            AnimatorController::Load(entry.path().lexically_relative(folder).replace_extension().string());
}

}  // namespace
