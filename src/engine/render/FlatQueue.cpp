/*
 * Each call collects the flat renderers that one camera draws, or the overlay's when the camera is
 * null, sorts them by rank and lets each fill a shared batch. For a camera the blob shadows go in
 * first, so that the other flat things are painted over them. The entries and the batch are
 * members, cleared and refilled by every call, so the returned reference shows only the view
 * gathered last.
 */
#include "engine/render/FlatQueue.h"

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr Color c_BLOB_COLOR = Color::Hex(0x0C0630, 0.44f);
constexpr float c_BLOB_SPREAD = 1.35f;  // the soft rim lies outside the shape
constexpr float c_BLOB_FADE_HEIGHT = 2.5f;
/// Depths are compared in these steps, so that rounding cannot make two things in one plane swap from frame to frame.
constexpr float c_DEPTH_STEPS_PER_UNIT = 256;

/// An oval from the foot of a shape along its true shadow, fading as the shape leaves the ground.
void addBlob(FlatBatch& i_Batch, const View& i_View, const Bounds& i_Shape, const Mat4& i_ToWorld)
{
    const Lighting& lighting = Lighting::Current();
    const Bounds box = i_Shape.Transformed(i_ToWorld);
    // The mean of the two ground sizes, scaled by the matrix's first axis: a shape of 1 by 3 at
    // scale 2 gives 2 * 2 * 1.35 = 5.4.
    const float width = (i_Shape.Size().x + i_Shape.Size().z) / 2 * glm::length(i_ToWorld[0]) * c_BLOB_SPREAD;
    const Vec3 slant(lighting.ShadowSlant().x, 0, lighting.ShadowSlant().y);
    // A light from straight above gives no slant, and a zero vector has no direction to normalize.
    const Vec3 along = slant == c_ZERO ? c_RIGHT : Normalized(slant);
    const Vec3 foot(box.Center().x, lighting.GroundHeight, box.Center().z);
    // Starts half a width behind the foot and stretches with the shadow. At width 1, height 2 and
    // slant 0.68 it runs from -0.5 to about 1.45.
    const Rect area{Vec2(-width / 2), {width + glm::length(slant) * box.Size().y * 0.7f, width}};
    if (!i_View.Sees({foot - area.Size.x, foot + area.Size.x}))
        return;
    i_Batch.SetTransform({Vec4(along, 0), Vec4(glm::cross(along, c_UP), 0), Vec4(0), Vec4(foot, 1)});
    i_Batch.AddRect(Sprite::Blob()->Region(), area,
                    {.Tint = c_BLOB_COLOR.WithAlpha(c_BLOB_COLOR.a * Clamp01(1 - box.Min.y / c_BLOB_FADE_HEIGHT))});
}

}  // namespace

const FlatBatch& FlatQueue::Gather(const Camera* i_Camera, const View& i_View)
{
    const auto rank = [&](const auto& i_Sorted) {
        const float depth = std::round(i_View.Depth(i_Sorted.Owner()->Position()) * c_DEPTH_STEPS_PER_UNIT);
        // Tuples compare from left to right, and the minus puts the far first: depths 10 and 4
        // become -2560 and -1024.
        return Rank(i_Sorted.SortingOrder(), -depth, i_Sorted.InstanceId());
    };
    m_Entries.clear();
    for (FlatRenderer* renderer : Roster<FlatRenderer>::All()) {
        if (!renderer->IsDrawnBy(i_Camera))
            continue;
        const SortingGroup* group = renderer->Owner()->GetInParents<SortingGroup>();
        const Rank own = rank(*renderer);
        // The group's rank is compared first, which keeps its members together; without a group
        // the renderer's own rank fills both places.
        m_Entries.push_back({group ? rank(*group) : own, own, renderer});
    }
    std::ranges::sort(m_Entries, {}, [](const Entry& i_Entry) { return std::tie(i_Entry.OfGroup, i_Entry.Own); });

    m_Batch.Clear();
    if (i_Camera)
        addBlobShadows(*i_Camera, i_View);
    for (const Entry& entry : m_Entries) {
        const Material* material = entry.Renderer->SharedMaterial().get();
        m_Batch.Begin(material ? material->m_Blend : eBlend::Alpha, material ? material->m_Glow : 0,
                      entry.Renderer->Space() == eDrawSpace::World);
        Guarded([&] { entry.Renderer->Fill(m_Batch, i_View); });
    }
    return m_Batch;
}

void FlatQueue::addBlobShadows(const Camera& i_Camera, const View& i_View)
{
    m_Batch.Begin(eBlend::Alpha, 0, true);
    for (const MeshRenderer* renderer : Roster<MeshRenderer>::All()) {
        const Mesh* shape = renderer->BlobShape();
        if (shape && i_Camera.SeesLayer(renderer->Owner()->Layer()))
            addBlob(m_Batch, i_View, shape->LocalBounds(), renderer->Owner()->DrawMatrix());
    }
}

}  // namespace engine
