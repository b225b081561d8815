/*
 * Turns a Box into a real rectangle on a scene object. The functions that add an object go through
 * AddBox and Place, and rows and columns then get a layout group on top.
 */
#include "content/kit/Layout.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

namespace content {

using namespace engine;

RectTransform* Place(Node i_Object, const Box& i_Box)
{
    // Reuses a rectangle that is there already, so an object can be placed again to move it.
    auto* rectangle = i_Object->GetOrAdd<RectTransform>();
    rectangle->SetAnchors(i_Box.AnchorMin, i_Box.AnchorMax);
    rectangle->SetSizeDelta(i_Box.Size);
    rectangle->SetAnchoredPosition(i_Box.Position);
    return rectangle;
}

Vec2 SizeOf(Node i_Object)
{
    // The object must have a rectangle, as whatever AddBox made does.
    return i_Object->Get<RectTransform>()->Size();
}

SceneObject* AddBox(Node i_Parent, std::string i_Name, const Box& i_Box)
{
    return Place(i_Parent->AddChild(std::move(i_Name)), i_Box)->Owner();
}

SceneObject* AddRow(Node i_Parent, std::string i_Name, const Box& i_Box, float i_Spacing)
{
    return AddBox(i_Parent, std::move(i_Name), i_Box)->Add<LayoutGroup>(eLayout::Row, i_Spacing)->Owner();
}

SceneObject* AddColumn(Node i_Parent, std::string i_Name, const Box& i_Box, float i_Spacing)
{
    return AddBox(i_Parent, std::move(i_Name), i_Box)->Add<LayoutGroup>(eLayout::Column, i_Spacing)->Owner();
}

SceneObject* AddScrollColumn(Node i_Parent, std::string i_Name, const Box& i_Box, float i_Spacing)
{
    auto* view = AddBox(i_Parent, std::move(i_Name), i_Box)->Add<ScrollView>();
    // The group sits on the view's content, not on the view, and the content is what is returned:
    // children go there, while the name and box belong to the view.
    auto* column = view->Content()->Owner()->Add<LayoutGroup>(eLayout::Column, i_Spacing);
    column->m_Padding = i_Spacing;
    column->m_FitsContent = true;
    return column->Owner();
}

}  // namespace content
