/*
 * Scrolls by moving the content's anchored y. A drag sets it from the finger; after the release
 * LateFrameHook carries it on at the speed measured meanwhile, slows it and springs it back into
 * the range.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float c_OVERDRAG = 0.35f;  // of the finger's way beyond an end

// Rates a second at which a difference dies away.
constexpr float c_FRICTION = 2.5f;
constexpr float c_FRICTION_BEYOND_END = 30;
constexpr float c_SPRING = 12;
constexpr float c_SPEED_TRACKING = 20;

// In canvas units, a second and as such: below these, it comes to rest.
constexpr float c_LEAST_SPEED = 5;
constexpr float c_LEAST_STRETCH = 0.25f;

}  // namespace

float ScrollView::Offset() const
{
    return m_Content->AnchoredPosition().y;
}

void ScrollView::SetOffset(float i_Offset)
{
    m_Speed = 0;
    moveTo(std::clamp(i_Offset, 0.f, Range()));
}

float ScrollView::Range() const
{
    return std::max(m_Content->Size().y - Rectangle()->Size().y, 0.f);
}

void ScrollView::Reveal(const RectTransform& i_Item)
{
    const auto depthOf = [&](Vec2 i_Point) {
        return -m_Content->Owner()->InverseTransformPoint(i_Item.Owner()->TransformPoint({i_Point, 0})).y;
    };
    // The least offset that shows the item's bottom: with a view 300 high and an item 500 to 600
    // deep, offset 0 becomes 300. The outer min below lets the top win when the item is taller
    // than the view.
    const float least = depthOf(i_Item.LocalRect().Min) - Rectangle()->Size().y;
    SetOffset(std::min(std::max(Offset(), least), depthOf(i_Item.LocalRect().Max())));
}

void ScrollView::OnBeginDrag(const PointerEvent& i_Event)
{
    m_IsDragged = TakesOverDrags();
    m_LastOffset = Offset();
    const float inside = std::clamp(Offset(), 0.f, Range());
    // An offset of -35 stands for 100 units of the finger's way, so the division keeps content
    // caught in mid-spring from jumping.
    m_GrabbedAt = inside + (Offset() - inside) / c_OVERDRAG - ToLocal(i_Event.Position - i_Event.Delta).y;
}

void ScrollView::OnDrag(const PointerEvent& i_Event)
{
    if (!m_IsDragged)
        return;
    const float wanted = m_GrabbedAt + ToLocal(i_Event.Position).y;
    moveTo(Lerp(std::clamp(wanted, 0.f, Range()), wanted, c_OVERDRAG));
}

void ScrollView::AttachHook()
{
    Control::AttachHook();
    Owner()->GetOrAdd<RectMask>();
    m_Content = Owner()->AddChild("Content")->Add<RectTransform>();
    m_Content->Place(anchor::c_TOP, {}, {}, anchor::c_TOP);
    // The size delta is still zero, so spreading the anchors makes the content as wide as the
    // view.
    m_Content->SetAnchors(anchor::c_TOP_LEFT, anchor::c_TOP_RIGHT);
}

void ScrollView::LateFrameHook()
{
    const float seconds = Time::UnscaledDelta();
    const auto remainder = [&](float i_Rate) { return std::exp(-i_Rate * seconds); };
    if (m_IsDragged) {
        const float step = Offset() - std::exchange(m_LastOffset, Offset());
        // A finger held still feeds in zeros, so a pause before the release takes the fling away.
        if (seconds > 0)
            m_Speed = Lerp(step / seconds, m_Speed, remainder(c_SPEED_TRACKING));
        return;
    }

    const float offset = Offset() + m_Speed * seconds;
    const float inside = std::clamp(offset, 0.f, Range());
    // At 60 frames a second 0.82 of it is left after each frame: 10 units become 8.2.
    const float stretch = (offset - inside) * remainder(c_SPRING);
    m_Speed *= std::abs(m_Speed) < c_LEAST_SPEED ? 0 : remainder(stretch == 0 ? c_FRICTION : c_FRICTION_BEYOND_END);
    moveTo(std::abs(stretch) < c_LEAST_STRETCH ? inside : inside + stretch);
}

void ScrollView::moveTo(float i_Offset)
{
    m_Content->SetAnchoredPosition({m_Content->AnchoredPosition().x, i_Offset});
}

}  // namespace engine
