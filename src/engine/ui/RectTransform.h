#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Camera;

/// Anchors and pivots: fractions of a rectangle, from its lower left.
namespace anchor {
inline constexpr Vec2 c_TOP_LEFT{0, 1}, c_TOP{0.5f, 1}, c_TOP_RIGHT{1, 1};
inline constexpr Vec2 c_LEFT{0, 0.5f}, c_CENTER{0.5f, 0.5f}, c_RIGHT{1, 0.5f};
inline constexpr Vec2 c_BOTTOM_LEFT{0, 0}, c_BOTTOM{0.5f, 0}, c_BOTTOM_RIGHT{1, 0};
}  // namespace anchor

/// Gives its object a rectangle, laid out inside its parent's; a parent without one counts as a point. The object's
/// position is the pivot, so moving or re-parenting the object changes the anchored position. Every change takes effect
/// at once, also while inactive. Starts as 100 × 100 in the middle of the parent.
class RectTransform final : public Component {
public:
    /// Pins a rectangle of a fixed size to a point of the parent.
    void Place(Vec2 i_Anchor, Vec2 i_Position, Vec2 i_Size, Vec2 i_Pivot = anchor::c_CENTER);
    /// Fills the parent, but for these margins.
    void Stretch(float i_Left = 0, float i_Bottom = 0, float i_Right = 0, float i_Top = 0);

    /// Setting anchors or the pivot keeps the anchored position and the size delta.
    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    Vec2 Pivot() const { return m_Pivot; }
    void SetAnchors(Vec2 i_Min, Vec2 i_Max);
    void SetPivot(Vec2 i_Pivot);

    /// From the anchors to the pivot. The third component is the local z.
    Vec2 AnchoredPosition() const;
    Vec3 AnchoredPosition3D() const;
    void SetAnchoredPosition(Vec2 i_Position);
    void SetAnchoredPosition3D(Vec3 i_Position);

    /// The size beyond the anchors' span: with both anchors in one point, simply the size.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 i_Size);

    /// From each anchor to its corner. Setting one leaves the other corner where it is.
    Vec2 OffsetMin() const { return AnchoredPosition() - m_SizeDelta * m_Pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_SizeDelta; }
    void SetOffsets(Vec2 i_Min, Vec2 i_Max);
    void SetOffsetMin(Vec2 i_Min) { SetOffsets(i_Min, OffsetMax()); }

    /// In the object's own space.
    const Rect& LocalRect() const { return m_Rect; }
    Vec2 Size() const { return m_Rect.Size; }
    /// Whatever the anchors.
    void SetSize(Vec2 i_Size) { SetSizeDelta(i_Size - (m_Rect.Size - m_SizeDelta)); }

    /// The point of the object's plane under a pixel; none when the plane is seen edge on or scaled to nothing. Here
    /// and below, a null camera stands for the overlay.
    std::optional<Vec2> ScreenToLocal(Vec2 i_Pixel, const Camera* i_Camera) const;
    /// The pixels round its corners.
    Rect ScreenRect(const Camera* i_Camera) const;

private:
    void AttachHook() override;
    void ParentChangedHook() override;

    Rect anchorSpan() const;
    void layOut(Vec2 i_AnchoredPosition);

    Vec2 m_AnchorMin = anchor::c_CENTER;
    Vec2 m_AnchorMax = anchor::c_CENTER;
    Vec2 m_Pivot = anchor::c_CENTER;
    Vec2 m_SizeDelta{100, 100};
    Vec2 m_AnchoredPosition;
    Vec2 m_PlacedAt;  ///< The local position that `m_AnchoredPosition` gave; the object may have moved since.
    Rect m_Rect;
};

/// Base of the components that need a rectangle: it adds one to its object if there is none.
class Widget : public Component {
public:
    RectTransform* Rectangle() const { return m_Rectangle; }

protected:
    /// Overrides must call this.
    void AttachHook() override;

private:
    RectTransform* m_Rectangle = nullptr;
};

}  // namespace engine
