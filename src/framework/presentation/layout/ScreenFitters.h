#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class CanvasScaler;
class VirtualCamera;
}  // namespace engine

namespace MirvaneSDKSlim {

/// Fits something to the screen at its start, and from then on whenever the screen's size has changed: as soon as the
/// screen is resized while it is enabled, or else when it is enabled again.
class ScreenFitter : public engine::Component {
protected:
    /// The size last fitted to.
    engine::Vec2Int FittedSize() const { return m_Size; }

private:
    virtual void fit() = 0;

    void EnableHook() override;
    void StartHook() override;
    void DisableHook() override;
    void follow();

    bool m_HasStarted = false;
    engine::Vec2Int m_Size;
};

inline namespace UI {

/// Makes the canvas scaler on its object match the width on tall screens, the height on wide ones, and blend between.
class DynamicCanvasScaler final : public ScreenFitter {
public:
    /// The scaler's match for a width over height.
    float MatchFor(float i_Aspect) const;

    float m_MinAspect = 0.4618227f;  ///< Matches the width.
    float m_MaxAspect = 0.5622189f;  ///< Halfway.
    float m_MaxAspectIpad = 0.75f;   ///< Matches the height.

private:
    void ValidateHook() override;
    void fit() override;

    engine::Ref<engine::CanvasScaler> m_CanvasScaler;
    std::optional<engine::Vec2> m_DefaultResolution;
};

}  // namespace UI

inline namespace ProjectValidator {

/// Puts a canvas, unless set the one on its object, before the UI camera.
class ForceCanvasRenderCameraSpace final : public engine::Component {
public:
    int ExecutionOrder() const override;

    engine::Ref<engine::Canvas> m_Canvas;

private:
    void ValidateHook() override;
    void CreateHook() override;
};

}  // namespace ProjectValidator

/// Widens the view of the virtual camera on its object on screens narrower than MinWH, so that as much stays in sight.
class CameraFOVSize final : public ScreenFitter {
public:
    /// Degrees, for the screen size last seen.
    float GetFov() const;

    float MinWH = 0.56f;
    float FOV = 60;

private:
    void ValidateHook() override;
    void fit() override;

    engine::Ref<engine::VirtualCamera> m_Camera;
    std::optional<float> m_FOVOriginal;
};

}  // namespace MirvaneSDKSlim
