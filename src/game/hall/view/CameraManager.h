#pragma once

#include "framework/core/ExecutionOrder.h"
#include "framework/core/Singleton.h"

namespace engine {
class Camera;
}

/// Sits on the camera rig. It hands out the two cameras, and zooms by a pinch while a level is being played.
class CameraManager final : public sdk::Singleton<CameraManager> {
public:
    int ExecutionOrder() const override { return sdk::eExecutionOrder::CameraManager; }

    engine::Camera* MainCamera() const { return m_MainCamera; }
    engine::Camera* UICamera() const { return m_UICamera; }
    void SetRef();

private:
    void ValidateHook() override { SetRef(); }
    void EnableHook() override;
    void DisableHook() override;

    void onTouchZoomDelta(float i_DeltaZoom);

    engine::Ref<engine::SceneObject> m_Rig;
    engine::Ref<engine::SceneObject> m_Gimbal;
    engine::Ref<engine::SceneObject> m_Dolly;
    engine::Ref<engine::Camera> m_MainCamera;
    engine::Ref<engine::Camera> m_UICamera;
};
