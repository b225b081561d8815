#pragma once

#include "engine/animation/VirtualCamera.h"

namespace engine {

/// Gives its object the pose, and the main camera the lens, of the foremost virtual camera, after the late frame hooks.
/// The main camera sits on this object or below it. The lens is written only when it changes, so a zoom by hand holds.
class CameraRig final : public Component {
private:
    friend class CameraSystem;

    void EnableHook() override;
    void advance();

    CameraBlend m_Blend;
    std::optional<Lens> m_Lens;
};

}  // namespace engine
