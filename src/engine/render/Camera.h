#pragma once

#include "engine/base/Color.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks along its object's z axis and fills the screen. Cameras draw in order of `m_Depth`: the first one clears the
/// screen and is the one with smoothed mesh edges, glow and vignette; later ones (the UI's) draw over it.
class Camera final : public Component {
public:
    static constexpr std::string_view k_MainTag = "MainCamera";

    /// The newest camera tagged `k_MainTag`, also in a scene that is not yet active; null if there is none.
    static Camera* Main();

    ~Camera() override;

    bool Orthographic() const { return m_IsOrthographic; }
    void SetOrthographic(bool i_IsOrthographic) { m_IsOrthographic = i_IsOrthographic; }
    float OrthographicSize() const { return m_OrthographicSize; }  ///< Half the view's height.
    void SetOrthographicSize(float i_Size) { m_OrthographicSize = i_Size; }
    float FieldOfView() const { return m_FieldOfView; }  ///< Degrees from bottom to top.
    void SetFieldOfView(float i_Degrees) { m_FieldOfView = i_Degrees; }
    Color BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(Color i_Color) { m_BackgroundColor = i_Color; }

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    /// The width and height of the view at a distance in front of the camera.
    Vec2 ViewSizeAt(float i_Distance) const;
    bool SeesLayer(int i_Layer) const { return (m_CullingMask >> i_Layer & 1) != 0; }

    /// A screen point is in pixels from the lower left, a viewport point from 0 to 1; z is the distance in front of the
    /// camera.
    Vec3 WorldToScreenPoint(Vec3 i_Point) const;
    Vec3 ScreenToWorldPoint(Vec3 i_Point) const;
    Vec3 WorldToViewportPoint(Vec3 i_Point) const;
    Vec3 ViewportToWorldPoint(Vec3 i_Point) const;

    View CurrentView() const;

    float m_NearClip = 0.3f;
    float m_FarClip = 200;
    float m_Depth = 0;
    std::uint32_t m_CullingMask = ~0u;  ///< A bit for each layer that it draws.
    float m_Bloom = 1;                  ///< The strength of the glow round neon.
    float m_Vignette = 0.22f;           ///< How much darker the corners are.

private:
    void AttachHook() override;

    bool m_IsOrthographic = false;
    float m_OrthographicSize = 5;
    float m_FieldOfView = 60;
    Color m_BackgroundColor = Color::Hex(0x151038);
};

}  // namespace engine
