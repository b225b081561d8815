/*
 * Converts points between the world, the viewport and the screen, and builds the matrices to draw
 * with. All of it rests on ViewSizeAt, so picking and drawing agree on the field of view. Cameras
 * join a roster when attached and leave it on destruction, and Main searches that roster from its
 * end.
 */
#include "engine/render/Camera.h"

#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

constexpr float c_LEAST_VIEW = 1e-4f;

}  // namespace

Camera* Camera::Main()
{
    const auto& cameras = Roster<Camera>::All();
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* i_Camera) {
        return i_Camera->WeakHandle().IsAlive() && i_Camera->IsEnabled() && i_Camera->Owner()->Tag() == k_MainTag;
    });
    return found == cameras.rend() ? nullptr : *found;
}

void Camera::AttachHook()
{
    Roster<Camera>::Join(this);
}
Camera::~Camera()
{
    Roster<Camera>::Leave(this);
}

int Camera::PixelWidth() const
{
    return Screen::Width();
}
int Camera::PixelHeight() const
{
    return Screen::Height();
}
float Camera::Aspect() const
{
    return Screen::Aspect();
}

// At 60 degrees and distance 10, half the height is 5.77, so the view is 11.55 high. An
// orthographic view ignores the distance. Sizes near zero are replaced, since WorldToViewportPoint
// divides by the result; behind a perspective camera the size is negative.
Vec2 Camera::ViewSizeAt(float i_Distance) const
{
    const float half = m_IsOrthographic ? m_OrthographicSize : i_Distance * std::tan(m_FieldOfView * c_DEG_TO_RAD / 2);
    return Vec2(Aspect(), 1) * (2 * (std::abs(half) < c_LEAST_VIEW ? c_LEAST_VIEW : half));
}

Vec3 Camera::WorldToScreenPoint(Vec3 i_Point) const
{
    return WorldToViewportPoint(i_Point) * Vec3(Screen::Size(), 1);
}
Vec3 Camera::ScreenToWorldPoint(Vec3 i_Point) const
{
    return ViewportToWorldPoint(i_Point / Vec3(Screen::Size(), 1));
}

Vec3 Camera::WorldToViewportPoint(Vec3 i_Point) const
{
    const Vec3 local = glm::inverse(Owner()->Rotation()) * (i_Point - Owner()->Position());
    return {Vec2(local) / ViewSizeAt(local.z) + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 i_Point) const
{
    const Vec3 local((Vec2(i_Point) - 0.5f) * ViewSizeAt(i_Point.z), i_Point.z);
    return Owner()->Position() + Owner()->Rotation() * local;
}

View Camera::CurrentView() const
{
    const Vec2 half = ViewSizeAt(m_NearClip) / 2.0f;
    const Mat4 projection = m_IsOrthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, m_NearClip, m_FarClip)
                                             : glm::frustum(-half.x, half.x, -half.y, half.y, m_NearClip, m_FarClip);
    // Uses the position from the draw matrix, whereas the point conversions use the object's own.
    // The object's scale is left out, so it cannot distort the view.
    return {ComposeMatrix(Owner()->DrawMatrix()[3], Owner()->Rotation(), c_ONE), projection, Screen::Size()};
}

}  // namespace engine
