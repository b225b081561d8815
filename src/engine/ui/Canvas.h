#pragma once

#include "engine/render/FlatRenderer.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace engine {

class CanvasScaler;

/// Draws the graphics on and below its object in hierarchy order, and lets pointers reach them. In the overlay and
/// before a camera it sets its own pose and rectangle so as to fill the screen. A canvas inside another keeps its own
/// sorting order and takes all else from the outermost. Disabling one hides all below it.
class Canvas final : public FlatRenderer {
public:
    explicit Canvas(eDrawSpace i_Mode = eDrawSpace::Overlay, int i_SortingOrder = 0);

    eDrawSpace RenderMode() const { return m_Mode; }
    void SetRenderMode(eDrawSpace i_Mode);
    /// The camera that sees it: null in the overlay, which is also where a camera canvas without a camera goes. A world
    /// canvas without one has the main camera.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* i_Camera);

    /// Pixels a canvas unit: 1 without a scaler, and in the world.
    float ScaleFactor() const;
    RectTransform* Rectangle() const { return m_Rectangle; }
    /// The outermost canvas, which may be this one.
    const Canvas* Root() const;

    Vec2 WorldToScreen(Vec3 i_Point) const;
    /// The world position of the canvas's point under a pixel.
    Vec3 ScreenToWorld(Vec2 i_Pixel) const;

    /// Follows the screen, the scaler and the camera. Happens by itself, at the start and the end of each frame, and
    /// does nothing while neither they nor the outermost canvas's own pose, rectangle and parent have changed.
    void Fit();
    void Fill(FlatBatch& i_Batch, const View& i_View) override;

    float m_PlaneDistance = 10;  ///< How far before its camera it stands.

private:
    /// All that fitting the outermost canvas reads, and what it leaves: while none of it changes, fitting again would
    /// change nothing.
    struct Fitting {
        struct Pose {
            Vec3 Position;
            Quat Rotation;
            Vec3 Scale;
            bool operator==(const Pose&) const = default;
        };

        Vec2Int ScreenSize;
        const CanvasScaler* Scaler = nullptr;
        Vec2 ReferenceResolution, LeastSize;
        float Match = 0;
        const Camera* Viewer = nullptr;
        bool IsOrthographic = false;
        float OrthographicSize = 0, FieldOfView = 0, PlaneDistance = 0;
        Pose ViewerPose, Outer;  ///< The camera's and the parent's, in the world.
        Pose Own;                ///< Local.
        Vec2 Size;
        bool operator==(const Fitting&) const = default;
    };

    void AttachHook() override;
    void ValidateHook() override { Fit(); }
    void EnableHook() override;
    void DisableHook() override;

    static Camera* cameraOf(const Canvas& i_Root);
    static float scaleOf(const Canvas& i_Root);
    Fitting fitting(const Camera* i_Camera) const;
    void fill(Camera* i_Camera);

    eDrawSpace m_Mode;
    Ref<Camera> m_WorldCamera;
    RectTransform* m_Rectangle = nullptr;
    mutable const Canvas* m_Root = nullptr;
    mutable uint64_t m_RootVersion = ~uint64_t{0};  ///< The tree's version when the root was found.
    std::optional<Fitting> m_Fitted;
};

/// Scales the canvas on its object so that the screen spans the reference resolution in width, in height, or between.
class CanvasScaler final : public Component {
public:
    explicit CanvasScaler(Vec2 i_ReferenceResolution = Atlas::c_ART_SCREEN, float i_Match = 0.5f);

    Vec2 ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vec2 i_Size);
    /// 0 matches the width and 1 the height; between them the two scales are blended geometrically.
    float MatchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float i_Match);

    float ScaleFactor() const;

    /// Scales down further where the canvas would otherwise be smaller than this.
    Vec2 m_LeastSize;

private:
    void AttachHook() override { refit(); }
    void refit();

    Vec2 m_ReferenceResolution;
    float m_Match;
};

}  // namespace engine
