/*
 * Fits canvases to the screen and feeds their graphics to a batch. The outermost canvas decides
 * mode, camera and scale, so these are read through Root, while a nested one merely adopts the
 * drawing space. Fit compares a snapshot of its inputs and results with the last before it
 * rewrites size and pose; setters, hooks and the scaler call it. Fill walks the objects, and paint
 * joins graphic, material and group settings into one style.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"

namespace engine {
namespace {

void paint(const Graphic& i_Graphic, const Surroundings& i_Around, bool i_IsInWorld, FlatBatch& io_Batch,
           const View& i_View)
{
    const Material* material = i_Graphic.SharedMaterial().get();
    FlatVertex style{.Tint = i_Graphic.GetColor() * i_Graphic.StateTint() * (material ? material->m_Tint : c_WHITE)};
    style.Tint.a *= i_Around.Alpha;
    style.Desaturation = material ? material->GetFloat(Graphic::k_Desaturate) : 0;

    const Mat4 toWorld = i_Graphic.Owner()->DrawMatrix();
    const float scale = std::min(glm::length(toWorld[0]), glm::length(toWorld[1]));
    // Leaves before Begin, so an invisible graphic touches no batch state, and a zero scale never
    // reaches the division below.
    if (style.Tint.a <= 0 || scale <= 0)
        return;
    io_Batch.Begin(material ? material->m_Blend : eBlend::Alpha, material ? material->m_Glow : 0, i_IsInWorld);
    io_Batch.SetTransform(toWorld);
    io_Batch.SetClip(i_Around.Clip);
    // The pixel size at the graphic's origin is turned into its own units: 0.02 in the world at a
    // scale of 0.5 is 0.04 here.
    i_Graphic.Paint({io_Batch, style, i_View.PixelSize(toWorld[3]) / scale});
}

}  // namespace

Canvas::Canvas(eDrawSpace i_Mode, int i_SortingOrder) : m_Mode(i_Mode)
{
    SetSortingOrder(i_SortingOrder);
}

void Canvas::SetRenderMode(eDrawSpace i_Mode)
{
    m_Mode = i_Mode;
    Fit();
}

Camera* Canvas::WorldCamera() const
{
    return cameraOf(*Root());
}

Camera* Canvas::cameraOf(const Canvas& i_Root)
{
    if (i_Root.m_Mode == eDrawSpace::Overlay)
        return nullptr;
    // A world canvas falls back on the main camera. One in camera mode may give null here, which
    // Fit turns into the overlay.
    return i_Root.m_Mode == eDrawSpace::World && !i_Root.m_WorldCamera ? Camera::Main() : i_Root.m_WorldCamera.Get();
}

void Canvas::SetWorldCamera(Camera* i_Camera)
{
    m_WorldCamera = i_Camera;
    Fit();
}

float Canvas::ScaleFactor() const
{
    return scaleOf(*Root());
}

float Canvas::scaleOf(const Canvas& i_Root)
{
    const auto* scaler = i_Root.Get<CanvasScaler>();
    return scaler && i_Root.m_Mode != eDrawSpace::World ? scaler->ScaleFactor() : 1;
}

// Each canvas is fitted twice a frame: the walk up is made again only once the tree has changed.
const Canvas* Canvas::Root() const
{
    // The search begins at the parent, as a search from its own object would find this canvas
    // again. The recursion fills the caches of the canvases above as well.
    if (m_RootVersion != SceneObject::TreeVersion()) {
        const Canvas* outer = Owner()->Parent() ? Owner()->Parent()->GetInParents<Canvas>() : nullptr;
        m_Root = outer ? outer->Root() : this;
        m_RootVersion = SceneObject::TreeVersion();
    }
    return m_Root;
}

Vec2 Canvas::WorldToScreen(Vec3 i_Point) const
{
    const Camera* camera = WorldCamera();
    return camera ? camera->WorldToScreenPoint(i_Point) : i_Point;
}

Vec3 Canvas::ScreenToWorld(Vec2 i_Pixel) const
{
    return Owner()->TransformPoint({m_Rectangle->ScreenToLocal(i_Pixel, WorldCamera()).value_or(Vec2()), 0});
}

void Canvas::Fit()
{
    const Canvas* root = Root();
    if (root->m_Mode == eDrawSpace::World)
        return SetSpace(eDrawSpace::World);
    Camera* camera = cameraOf(*root);
    SetSpace(camera ? eDrawSpace::Camera : eDrawSpace::Overlay, camera);
    // A nested canvas stops here with its space set; its size and pose are left to its layout.
    if (root != this || m_Fitted == fitting(camera))
        return;
    fill(camera);
    // Taken anew after filling, since fill changes the size and pose that the snapshot holds. The
    // one from before would differ at the next call and fill again for nothing.
    m_Fitted = fitting(camera);
}

Canvas::Fitting Canvas::fitting(const Camera* i_Camera) const
{
    const auto worldPose = [](const Transform& i_Object) -> Fitting::Pose {
        return {i_Object.Position(), i_Object.Rotation(), i_Object.WorldScale()};
    };
    // Fields of a missing scaler, camera or parent keep their defaults, so gaining or losing one
    // also counts as a change.
    Fitting now{.ScreenSize = Screen::Size(), .Viewer = i_Camera, .PlaneDistance = m_PlaneDistance};
    if (const auto* scaler = Get<CanvasScaler>()) {
        now.Scaler = scaler;
        now.ReferenceResolution = scaler->ReferenceResolution();
        now.LeastSize = scaler->m_LeastSize;
        now.Match = scaler->MatchWidthOrHeight();
    }
    if (i_Camera) {
        now.ViewerPose = worldPose(*i_Camera->Owner());
        now.IsOrthographic = i_Camera->Orthographic();
        now.OrthographicSize = i_Camera->OrthographicSize();
        now.FieldOfView = i_Camera->FieldOfView();
    }
    if (const SceneObject* outer = Owner()->Parent())
        now.Outer = worldPose(*outer);
    now.Own = {Owner()->LocalPosition(), Owner()->LocalRotation(), Owner()->LocalScale()};
    now.Size = m_Rectangle->Size();
    return now;
}

void Canvas::fill(Camera* i_Camera)
{
    const Vec2 screen = Screen::Size();
    // A screen of 1920 by 1080 at a scale of 1.5 gives a canvas of 1280 by 720 units.
    const Vec2 size = screen / scaleOf(*this);
    const float height = i_Camera ? i_Camera->ViewSizeAt(m_PlaneDistance).y : screen.y;
    m_Rectangle->SetSize(size);
    Owner()->SetPosition(i_Camera ? i_Camera->ViewportToWorldPoint({anchor::c_CENTER, m_PlaneDistance})
                                  : Vec3(screen / 2.f, 0));
    Owner()->SetRotation(i_Camera ? i_Camera->Owner()->Rotation() : c_IDENTITY);
    const Vec3 outerScale = Owner()->Parent() ? Owner()->Parent()->WorldScale() : c_ONE;
    // The parent's scale is divided out so that the canvas height spans the view: 1080 / 720 is
    // 1.5, and under a parent scaled by 2 the local scale is 0.75. A parent flattened on one axis
    // would mean dividing by zero, so the old scale stays.
    if (outerScale.x * outerScale.y * outerScale.z != 0)
        Owner()->SetLocalScale(height / size.y / outerScale);
}

void Canvas::Fill(FlatBatch& i_Batch, const View& i_View)
{
    WalkCanvas(*this, [&](const SceneObject& i_Object, const Surroundings& i_Around) {
        const auto* graphic = i_Object.Get<Graphic>();
        if (graphic && graphic->IsEnabled())
            paint(*graphic, i_Around, Space() == eDrawSpace::World, i_Batch, i_View);
        // Alpha here is that of the groups, so a faded-out group skips its whole subtree, while a
        // clear graphic still lets its children draw.
        return i_Around.Alpha > 0;
    });
}

void Canvas::AttachHook()
{
    // Asked before GetOrAdd, after which the answer would be yes regardless. A nested canvas that
    // just got its rectangle fills its parent; one that had a rectangle keeps its layout.
    const bool hadRectangle = Get<RectTransform>();
    m_Rectangle = Owner()->GetOrAdd<RectTransform>();
    if (!hadRectangle && Root() != this)
        m_Rectangle->Stretch();
    Fit();
}

void Canvas::EnableHook()
{
    FlatRenderer::EnableHook();
    Roster<Canvas>::Join(this);
    Services::Get<PointerRouter>();
    Fit();
}

void Canvas::DisableHook()
{
    Roster<Canvas>::Leave(this);
    FlatRenderer::DisableHook();
}

CanvasScaler::CanvasScaler(Vec2 i_ReferenceResolution, float i_Match)
    : m_ReferenceResolution(i_ReferenceResolution), m_Match(i_Match)
{}

void CanvasScaler::SetReferenceResolution(Vec2 i_Size)
{
    m_ReferenceResolution = i_Size;
    refit();
}

void CanvasScaler::SetMatchWidthOrHeight(float i_Match)
{
    m_Match = i_Match;
    refit();
}

float CanvasScaler::ScaleFactor() const
{
    const Vec2 screen = Screen::Size();
    const Vec2 matched = screen / glm::max(m_ReferenceResolution, 1.f);
    const Vec2 largest = screen / glm::max(m_LeastSize, 1.f);
    // With scales of 2 in width and 1 in height, a match of 0.5 gives 2 * (1 / 2)^0.5, about 1.41.
    // The other two terms cap it: a least width of 1600 on a 1920 screen allows at most 1.2. The
    // floors of 1 above keep zero sizes from dividing.
    return std::min({matched.x * std::pow(matched.y / matched.x, Clamp01(m_Match)), largest.x, largest.y});
}

void CanvasScaler::refit()
{
    if (auto* canvas = Get<Canvas>())
        canvas->Fit();
}

}  // namespace engine
