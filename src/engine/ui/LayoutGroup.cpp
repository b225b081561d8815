/*
 * Places a group's children one after another in a row or column. Arrange makes two passes over
 * the same items: the first measures the total length and may resize the group, the second sets
 * positions from the resulting rectangle.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

template <class Visit>
void forEachItem(const SceneObject& i_Group, const Visit& i_Visit)
{
    for (const SceneObject* child : i_Group.Children())
        if (auto* item = child->IsActiveSelf() ? child->Get<RectTransform>() : nullptr)
            i_Visit(*item);
}

}  // namespace

void LayoutGroup::Arrange()
{
    const int along = m_Direction == eLayout::Row ? 0 : 1;
    const int across = 1 - along;

    // Starts one spacing short, as there is one gap fewer than items: three of 12 with spacing 2
    // make 40. Without items the negative start is raised to 0, leaving the padding.
    float length = -m_Spacing;
    forEachItem(*Owner(), [&](const RectTransform& i_Item) { length += i_Item.Size()[along] + m_Spacing; });
    length = std::max(length, 0.f) + 2 * m_Padding;
    if (Vec2 size = Rectangle()->Size(); m_FitsContent && !Approximately(size[along], length)) {
        size[along] = length;
        Rectangle()->SetSize(size);
    }

    const Rect area = Rectangle()->LocalRect();
    const float start = area.Min[along] + (area.Size[along] - length) * m_Alignment[along];
    float used = m_Padding;
    forEachItem(*Owner(), [&](const RectTransform& i_Item) {
        const Rect& own = i_Item.LocalRect();
        Vec3 position = i_Item.Owner()->LocalPosition();
        // Columns fill from the top although y points up: with length 100, 10 used and a height of
        // 20, the lower edge lies 70 above the start. Subtracting the item's own minimum allows
        // for its pivot.
        position[along] = start + (along == 0 ? used : length - used - own.Size.y) - own.Min[along];
        // An item whose anchors differ across the group is stretched there, so its position on
        // that axis is left alone.
        if (i_Item.AnchorMin()[across] == i_Item.AnchorMax()[across])
            position[across] = (area.Min + (area.Size - own.Size) * m_Alignment - own.Min)[across];
        i_Item.Owner()->SetLocalPosition(position);
        used += own.Size[along] + m_Spacing;
    });
}

}  // namespace engine
