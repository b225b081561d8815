#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

/// Stretches the sprite on its object over the view of the main camera, which is orthographic.
class BackgroundReSize final : public engine::Component {
public:
    void OnCameraPositionChanged(engine::Vec2 i_NewPosition);
    void OnCameraSizeChanged() { updateScale(); }

private:
    void EnableHook() override;

    void updateScale();

    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    engine::Ref<engine::Camera> m_MainCamera;
};
