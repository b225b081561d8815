#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace content {

/// A scene object, given as itself or as any component on it, so that every widget can be the next one's parent.
class Node {
public:
    Node(engine::SceneObject* i_Object) : m_Object(i_Object) {}
    Node(const engine::Component* i_Component) : m_Object(i_Component->Owner()) {}

    operator engine::SceneObject*() const { return m_Object; }
    engine::SceneObject* operator->() const { return m_Object; }

private:
    engine::SceneObject* m_Object;
};

/// A rectangle in its parent. The position is that of its middle from the anchors: x to the right and y up, always.
struct Box {
    engine::Vec2 AnchorMin;
    engine::Vec2 AnchorMax;
    engine::Vec2 Position;
    engine::Vec2 Size;  ///< Beyond the anchors' span.
};

/// Makes boxes pinned to one point of the parent: `Top(x, y, width, height)`, or `Top(x, y, side)` for a square.
struct Pin {
    engine::Vec2 Anchor;

    constexpr Box operator()(float i_X, float i_Y, float i_Width, float i_Height) const
    {
        return {Anchor, Anchor, {i_X, i_Y}, {i_Width, i_Height}};
    }
    constexpr Box operator()(float i_X, float i_Y, float i_Side) const { return (*this)(i_X, i_Y, i_Side, i_Side); }
};

inline constexpr Pin TopLeft{{0, 1}}, Top{{0.5f, 1}}, TopRight{{1, 1}};
inline constexpr Pin Left{{0, 0.5f}}, Middle{{0.5f, 0.5f}}, Right{{1, 0.5f}};
inline constexpr Pin BottomLeft{{0, 0}}, Bottom{{0.5f, 0}}, BottomRight{{1, 0}};

/// The whole parent, but for these margins.
constexpr Box Inset(float i_Left, float i_Bottom, float i_Right, float i_Top)
{
    return {{0, 0}, {1, 1}, {(i_Left - i_Right) / 2, (i_Bottom - i_Top) / 2}, {-i_Left - i_Right, -i_Bottom - i_Top}};
}

constexpr Box Whole(float i_Margin = 0)
{
    return Inset(i_Margin, i_Margin, i_Margin, i_Margin);
}

/// As wide as the parent less a margin at either side, with its middle at `i_Y` from the pin's height.
constexpr Box Band(Pin i_From, float i_Y, float i_Height, float i_Margin = 0)
{
    return {{0, i_From.Anchor.y}, {1, i_From.Anchor.y}, {0, i_Y}, {-2 * i_Margin, i_Height}};
}

/// For a child that a row or column places.
constexpr Box Cell(float i_Width, float i_Height)
{
    return Middle(0, 0, i_Width, i_Height);
}

/// Gives the object this rectangle, in place of any that it has.
engine::RectTransform* Place(Node i_Object, const Box& i_Box);
engine::Vec2 SizeOf(Node i_Object);

/// An empty rectangle.
engine::SceneObject* AddBox(Node i_Parent, std::string i_Name, const Box& i_Box = Whole());
/// These line up their active children round their middle, and close the gaps of hidden ones.
engine::SceneObject* AddRow(Node i_Parent, std::string i_Name, const Box& i_Box, float i_Spacing = 24);
engine::SceneObject* AddColumn(Node i_Parent, std::string i_Name, const Box& i_Box, float i_Spacing = 24);
/// A clipped column that scrolls once its children outgrow the box. Returns their parent.
engine::SceneObject* AddScrollColumn(Node i_Parent, std::string i_Name, const Box& i_Box, float i_Spacing = 24);

}  // namespace content
