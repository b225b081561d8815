/*
 * Places virtual cameras at different x positions and reads the main camera's x, which tells both
 * which view is live and how far a blend has gone. The fixture builds the main camera with its
 * rig, and the tests add views, run frames and compare. The first frame settles on a view without
 * blending, so tests that check a blend run a frame before they change views.
 */
#include "engine/animation/CameraRig.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class CameraRigTest : public EngineTest {
protected:
    CameraRigTest()
    {
        Build([&](SceneObject* i_Object) {
            i_Object->SetTag(std::string(Camera::k_MainTag));
            i_Object->Add<CameraRig>();
            m_Camera = i_Object->Add<Camera>();
        });
    }

    static VirtualCamera* addView(SceneObject* i_Parent, const std::string& i_Name, float i_X)
    {
        return i_Parent->AddChild(i_Name, {i_X, 0, 0})->Add<VirtualCamera>();
    }

    float x() const { return m_Camera->Owner()->Position().x; }

    Camera* m_Camera;
};

// Close-up shares Hall's default priority and wins as the later one, while Lesser loses with
// priority 1. Half a second is the middle of the blend: x is 15 between 10 and 20, and the field
// of view 50 between 60 and 40.
TEST_F(CameraRigTest, BlendsToTheHighestPriorityAndTurnsBackWithoutAJump)
{
    addView(Scenes::Root(), "Hall", 10)->Owner()->SetLocalEuler({50, 0, 0});
    addView(Scenes::Root(), "Lesser", 99)->m_Priority = 1;
    Frames(1);
    EXPECT_EQ(x(), 10);

    VirtualCamera* closeUp = addView(Scenes::Root(), "Close-up", 20);
    closeUp->Owner()->SetLocalEuler({30, 120, 0});
    closeUp->SetFieldOfView(40);
    Wait(0.5f);
    EXPECT_NEAR(x(), 15, 0.01f);
    EXPECT_NEAR(m_Camera->FieldOfView(), 50, 0.01f);
    // The camera must stay level on the way. A direct rotation between two views that differ in
    // both pitch and yaw would roll it.
    EXPECT_NEAR(m_Camera->Owner()->Right().y, 0, 1e-4f);

    // Switched off in mid-blend, so the way back has to start from the present 15 and not from 20.
    closeUp->Owner()->SetActive(false);
    Frames(1);
    EXPECT_NEAR(x(), 15, 0.05f);
    Wait(1);
    EXPECT_EQ(x(), 10);
}

TEST_F(CameraRigTest, CutsToAnOrthographicViewThatKeepsItsWidthAndLetsAZoomStand)
{
    addView(Scenes::Root(), "Hall", 10);
    Frames(1);
    // Width comes to 400 / 1000 = 0.4 of the height, so a half height of 5 gives a half width of
    // 2, below the minimum of 3. The size therefore grows to 3 / 0.4 = 7.5.
    addView(Scenes::Root(), "Stage", 20)->m_Lens = {.IsOrthographic = true, .OrthographicSize = 5, .MinHalfWidth = 3};
    Screen::SetSize({400, 1000});
    Frames(1);
    EXPECT_EQ(x(), 20);
    EXPECT_TRUE(m_Camera->Orthographic());
    EXPECT_FLOAT_EQ(m_Camera->OrthographicSize(), 7.5f);

    // The rig must not write the lens again while the view stays the same, or this zoom would be
    // lost a frame later.
    m_Camera->SetOrthographicSize(2);
    Frames(1);
    EXPECT_EQ(m_Camera->OrthographicSize(), 2);
}

TEST_F(CameraRigTest, FollowsWhereItsTargetIsDrawnWithDamping)
{
    SceneObject* target = SceneObject::Create("Target");
    VirtualCamera* view = addView(Scenes::Root(), "Hall", 0);
    view->m_Follow = target;
    view->m_FollowOffset = {5, 0, 0};
    view->m_Damping = 1;
    Frames(1);
    EXPECT_EQ(x(), 5);
    // Moves where the target is drawn, not its own position. The view now aims for 105 and starts
    // from 5; with a damping of 1, a tenth of the 100 remains after half a second, which gives 95.
    // The first frame had snapped to 5 undamped.
    target->SetDrawPose({100, 0, 0}, c_IDENTITY);
    Wait(0.5f);
    EXPECT_NEAR(x(), 95, 0.1f);
}

TEST_F(CameraRigTest, AStateDrivenCameraStartsInTheStateAskedForAndBlendsToTheNext)
{
    auto* states = Build([](SceneObject* i_Object) {
                       i_Object->Add<Animator>("camera_states");
                       i_Object->Add<StateDrivenCamera>();
                       addView(i_Object, "State1", 10);
                       addView(i_Object, "State2", 20);
                       // The high priority is a decoy: the state's name picks the child here, so
                       // State3 must not win.
                       addView(i_Object, "State3", 30)->m_Priority = 99;
                   })->Get<Animator>();
    // Set before the first frame, so the camera begins at State2 with no blend from another state.
    // The later change does blend and is halfway, at 15, after 0.5 seconds.
    states->SetTrigger("State2");
    Frames(1);
    EXPECT_EQ(x(), 20);
    states->SetTrigger("State1");
    Wait(0.5f);
    EXPECT_NEAR(x(), 15, 0.01f);
}

}  // namespace
