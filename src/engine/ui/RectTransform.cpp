/*
 * Computes a rectangle and its object's local position from anchors, pivot, size delta and
 * anchored position. Changes end in layOut, which places the object, stores the rectangle and goes
 * on to the children if the rectangle came out different. Moves made directly on the object are
 * not reported here, so AnchoredPosition reads them back from the local position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void RectTransform::Place(Vec2 i_Anchor, Vec2 i_Position, Vec2 i_Size, Vec2 i_Pivot)
{
    m_AnchorMin = m_AnchorMax = i_Anchor;
    m_Pivot = i_Pivot;
    m_SizeDelta = i_Size;
    layOut(i_Position);
}

void RectTransform::Stretch(float i_Left, float i_Bottom, float i_Right, float i_Top)
{
    m_AnchorMin = anchor::c_BOTTOM_LEFT;
    m_AnchorMax = anchor::c_TOP_RIGHT;
    // Offsets point from anchor to corner, hence the minus signs. In a parent of 800 × 600,
    // margins of 10 give a size delta of -20 and a rectangle of 780 × 580.
    SetOffsets({i_Left, i_Bottom}, {-i_Right, -i_Top});
}

void RectTransform::SetAnchors(Vec2 i_Min, Vec2 i_Max)
{
    m_AnchorMin = i_Min;
    m_AnchorMax = i_Max;
    layOut(AnchoredPosition());
}

void RectTransform::SetPivot(Vec2 i_Pivot)
{
    m_Pivot = i_Pivot;
    layOut(AnchoredPosition());
}

Vec2 RectTransform::AnchoredPosition() const
{
    // If an anchored x of 10 placed the object at 50 and it has since moved to 70, this gives 30.
    return m_AnchoredPosition + (Vec2(Owner()->LocalPosition()) - m_PlacedAt);
}

Vec3 RectTransform::AnchoredPosition3D() const
{
    return {AnchoredPosition(), Owner()->LocalPosition().z};
}

void RectTransform::SetAnchoredPosition(Vec2 i_Position)
{
    if (i_Position != AnchoredPosition())
        layOut(i_Position);
}

void RectTransform::SetAnchoredPosition3D(Vec3 i_Position)
{
    Owner()->SetLocalPosition({Vec2(Owner()->LocalPosition()), i_Position.z});
    SetAnchoredPosition(i_Position);
}

void RectTransform::SetSizeDelta(Vec2 i_Size)
{
    if (std::exchange(m_SizeDelta, i_Size) != i_Size)
        layOut(AnchoredPosition());
}

void RectTransform::SetOffsets(Vec2 i_Min, Vec2 i_Max)
{
    m_SizeDelta = i_Max - i_Min;
    layOut(i_Min + m_SizeDelta * m_Pivot);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 i_Pixel, const Camera* i_Camera) const
{
    const auto onRay = [&](float i_Distance) {
        return i_Camera ? i_Camera->ScreenToWorldPoint({i_Pixel, i_Distance}) : Vec3(i_Pixel, i_Distance);
    };
    constexpr float c_FAR = 100;  // two points well apart give the direction precisely
    const Vec3 origin = onRay(1);
    const Mat4& world = Owner()->WorldMatrix();
    // Solves origin + t * (far - origin) = position + x * X + y * Y for x, y and t. The return
    // value drops t.
    const glm::mat3 axes{Vec3(world[0]), Vec3(world[1]), origin - onRay(c_FAR)};
    if (!std::isnormal(glm::determinant(axes)))
        return std::nullopt;
    return glm::inverse(axes) * (origin - Vec3(world[3]));
}

Rect RectTransform::ScreenRect(const Camera* i_Camera) const
{
    Vec2 min(INFINITY), max(-INFINITY);
    for (const Vec2& corner :
         {anchor::c_BOTTOM_LEFT, anchor::c_BOTTOM_RIGHT, anchor::c_TOP_LEFT, anchor::c_TOP_RIGHT}) {
        const Vec3 world = Owner()->TransformPoint({m_Rect.Min + m_Rect.Size * corner, 0});
        const Vec2 pixel = i_Camera ? i_Camera->WorldToScreenPoint(world) : world;
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return {min, max - min};
}

void RectTransform::AttachHook()
{
    layOut(Owner()->LocalPosition());
}

void RectTransform::ParentChangedHook()
{
    const Rect span = anchorSpan();
    // The sum in layOut in reverse: the local position stays, and the anchored position gives way.
    layOut(Vec2(Owner()->LocalPosition()) - (span.Min + span.Size * m_Pivot));
}

Rect RectTransform::anchorSpan() const
{
    const auto* parent = Owner()->Parent() ? Owner()->Parent()->Get<RectTransform>() : nullptr;
    const Rect outer = parent ? parent->m_Rect : Rect();
    // With a parent from (-100, -50) of size 200 × 100, anchors (0, 0) and (1, 0) span its bottom
    // edge: 200 wide, 0 high.
    return {outer.Min + outer.Size * m_AnchorMin, outer.Size * (m_AnchorMax - m_AnchorMin)};
}

void RectTransform::layOut(Vec2 i_AnchoredPosition)
{
    const Rect span = anchorSpan();
    m_AnchoredPosition = i_AnchoredPosition;
    m_PlacedAt = span.Min + span.Size * m_Pivot + i_AnchoredPosition;
    Owner()->SetLocalPosition({m_PlacedAt, Owner()->LocalPosition().z});

    const Vec2 size = span.Size + m_SizeDelta;
    const Rect rect{-size * m_Pivot, size};
    // Children depend on the rectangle alone, so a mere move stops here. It must be stored before
    // they are laid out, because their anchorSpan reads it.
    if (std::exchange(m_Rect, rect) == rect)
        return;
    for (const SceneObject* child : Owner()->Children())
        if (auto* inner = child->Get<RectTransform>())
            inner->layOut(inner->AnchoredPosition());
}

void Widget::AttachHook()
{
    m_Rectangle = Owner()->GetOrAdd<RectTransform>();
}

}  // namespace engine
