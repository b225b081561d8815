#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Animator;
class VirtualCamera;

struct Lens {
    float FieldOfView = 60;  ///< Degrees from bottom to top.
    bool IsOrthographic = false;
    float OrthographicSize = 5;  ///< Half the view's height,
    float MinHalfWidth = 0;      ///< which grows on a screen too narrow to show this much to either side.

    bool operator==(const Lens&) const = default;
};

/// What a virtual camera asks of the real one.
struct Shot {
    Vec3 Position;
    Quat Rotation;
    Lens Optics;
};

/// Eases from one virtual camera's shot to the next one's.
class CameraBlend {
public:
    /// This frame's shot on the way to that camera. It cuts if it was not asked in the frame before.
    Shot Towards(VirtualCamera& i_Camera);

private:
    void begin(VirtualCamera& i_Camera, bool i_MustCut);

    Ref<VirtualCamera> m_From;  ///< Null when the blend starts from a standing shot.
    Ref<VirtualCamera> m_To;
    Shot m_FromShot;
    Shot m_Shot;
    float m_Seconds = 0;
    float m_Elapsed = 0;
    std::optional<int64_t> m_Frame;
};

/// A view from its object's pose. The `CameraRig` shows the live one of highest priority, and among equals the one
/// enabled last. Switch it with `SetEnabled` or its object's `SetActive`.
class VirtualCamera : public Component {
public:
    /// Null when none is live.
    static VirtualCamera* Foremost();

    float FieldOfView() const { return m_Lens.FieldOfView; }
    void SetFieldOfView(float i_Degrees) { m_Lens.FieldOfView = i_Degrees; }

    /// Moves it on, once a frame. After a frame in which nobody asked, it starts on its target without lag.
    const Shot& CurrentShot();

    int m_Priority = 10;
    Lens m_Lens;
    /// A blend takes the shorter of its two cameras' times. Between perspective and orthographic it is a cut.
    float m_BlendSeconds = 1;

    Ref<SceneObject>
        m_Follow;         ///< If set, the view is from where this is drawn plus the offset, not from its own position.
    Vec3 m_FollowOffset;  ///< In world space.
    float m_Damping = 0;  ///< Seconds in which it makes up 99 % of its lag.

private:
    void EnableHook() override;
    void DisableHook() override;

    virtual Shot compose(bool i_IsContinued);

    Shot m_Shot;
    std::optional<int64_t> m_Frame;
};

/// Shows the virtual camera on the child that is named after the state of the `Animator` on its object, or on its first
/// child if none is. The children blend among themselves and do not compete with other cameras.
class StateDrivenCamera final : public VirtualCamera {
private:
    void ValidateHook() override;
    Shot compose(bool i_IsContinued) override;

    Ref<Animator> m_Animator;
    std::vector<Ref<VirtualCamera>> m_Views;
    CameraBlend m_Blend;
};

}  // namespace engine
