/*
 * Sets up the virtual cameras of the hall, all with the plan's angle and field of view. addView
 * works out how far a camera stands from what it looks at. AddHallCamera makes two such views that
 * follow the player, and AddGlanceView makes one that stands still over a place.
 */
#include "content/hall/HallViews.h"

#include "content/GameScene.h"
#include "engine/animation/Animator.h"
#include "engine/animation/CameraRig.h"
#include "framework/presentation/layout/ScreenFitters.h"
#include "game/hall/view/CameraManager.h"
#include "game/stages/view/CameraSwitcher.h"

using namespace engine;

namespace content {
namespace {

constexpr float c_CLOSE_UP = 0.45f;
constexpr float c_GLANCE_DISTANCE = 0.85f;
constexpr float c_BLEND_SECONDS = 0.7f;
constexpr int c_GLANCE_PRIORITY = 15;

/// The offset is from what it looks at; the distance is a share of the plan's.
VirtualCamera* addView(SceneObject* i_Parent, std::string i_Name, const CameraPlan& i_Plan, float i_Distance)
{
    SceneObject* object = i_Parent->AddChild(std::move(i_Name));
    object->SetRotation(i_Plan.Rotation());
    auto* view = object->Add<VirtualCamera>();
    // Turned by the yaw alone, so the look ahead stays level however steep the pitch is.
    const Vec3 ahead = Euler(0, i_Plan.Yaw, 0) * c_FORWARD * i_Plan.LookAhead;
    // Backs away from the point ahead along the line of sight. With a plan distance of 20, the
    // close-up at 0.45 stands 9 away. The look ahead is not scaled.
    view->m_FollowOffset = ahead - object->Forward() * (i_Plan.Distance * i_Distance);
    view->m_BlendSeconds = c_BLEND_SECONDS;
    view->SetFieldOfView(i_Plan.FieldOfView);
    object->Add<sdk::CameraFOVSize>()->FOV = i_Plan.FieldOfView;
    return view;
}

}  // namespace

void AddHallCamera(const GameScene& i_Scene, const CameraPlan& i_Plan, SceneObject* i_Player)
{
    i_Scene.CameraRig->Add<CameraRig>();
    i_Scene.CameraRig->Add<CameraManager>();

    SceneObject* object = i_Scene.Hall->AddChild("Hall Camera");
    object->Add<Animator>("camera_states");
    object->Add<StateDrivenCamera>();
    object->Add<CameraSwitcher>();
    object->Add<GlobalMapCameraController>();
    for (VirtualCamera* view : {addView(object, "State1", i_Plan, 1), addView(object, "State2", i_Plan, c_CLOSE_UP)}) {
        // Set here and not in addView, because a glance follows nothing.
        view->m_Follow = i_Player;
        view->m_Damping = i_Plan.Damping;
    }
}

VirtualCamera* AddGlanceView(SceneObject* i_Parent, const CameraPlan& i_Plan, Vec2 i_Place)
{
    VirtualCamera* view = addView(i_Parent, "Glance", i_Plan, c_GLANCE_DISTANCE);
    // With nothing to follow, the offset has to be added by hand, once.
    view->Owner()->SetPosition(OnFloor(i_Place) + view->m_FollowOffset);
    view->m_Priority = c_GLANCE_PRIORITY;
    view->SetEnabled(false);
    return view;
}

}  // namespace content
