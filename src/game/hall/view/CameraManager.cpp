/*
 * Finds the rig's parts and cameras, and turns pinches into zoom. The configuration decides
 * whether pinches are heard at all and whether they move the dolly, the orthographic size or the
 * field of view. Each result is held within its own limits.
 */
#include "game/hall/view/CameraManager.h"

#include "engine/render/Camera.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/input/InputManager.h"
#include "game/hall/config/GameConfig.h"
#include "tools/helpers/KeltoTransformExtensions.h"

using namespace engine;

namespace {

float zoomed(float i_Value, const sdk::CameraZoomData& i_Zoom, float i_Delta)
{
    // With limits of 5 and 10, a value of 9, a sensitivity of 0.5 and a delta of 4 give 11, which
    // is cut to 10.
    const float value = i_Value + i_Zoom.Sensitivity * i_Delta;
    return value < i_Zoom.Limits.x ? i_Zoom.Limits.x : std::min(value, i_Zoom.Limits.y);
}

}  // namespace

void CameraManager::SetRef()
{
    m_Rig = Owner();
    m_Gimbal = Owner()->FindDescendant("Gimbal");
    m_Dolly = Owner()->FindDescendant("Dolly");
    m_MainCamera = Camera::Main();
    // The search starts at the rig's parent, so the rig must have one, and the UI camera may lie
    // outside the rig.
    m_UICamera = Owner()->Parent()->FindDescendant("Camera UI")->Get<Camera>();
}

void CameraManager::EnableHook()
{
    if (GameConfig::Instance()->Camera.ZoomType != 0)
        sdk::InputManager::OnTouchZoomDelta.Add(this, &CameraManager::onTouchZoomDelta);
}

void CameraManager::DisableHook()
{
    // Done without asking the zoom type, so a setting changed in the meantime leaves no
    // subscription behind.
    sdk::InputManager::OnTouchZoomDelta.Remove(this, &CameraManager::onTouchZoomDelta);
}

void CameraManager::onTouchZoomDelta(float i_DeltaZoom)
{
    if (sdk::GameManager::Instance()->GameState != sdk::eGameState::Playing)
        return;
    const CameraVariablesEditor& tuning = GameConfig::Instance()->Camera;
    // The three kinds are tested one by one, so a single pinch can drive more than one of them.
    if (tuning.HasZoom(sdk::eCameraZoomType::Dolly)) {
        const Vec3 place = m_Dolly->LocalPosition();
        const float depth = zoomed(place.z, tuning.ZoomDolly, i_DeltaZoom);
        m_Dolly->SetLocalPosition(KeltoTransformExtensions::SetPositionZ(place, depth));
    }
    if (tuning.HasZoom(sdk::eCameraZoomType::Ortho))
        m_MainCamera->SetOrthographicSize(zoomed(m_MainCamera->OrthographicSize(), tuning.ZoomOrtho, i_DeltaZoom));
    if (tuning.HasZoom(sdk::eCameraZoomType::Perspective))
        m_MainCamera->SetFieldOfView(zoomed(m_MainCamera->FieldOfView(), tuning.ZoomPerspective, i_DeltaZoom));
}
