#pragma once

#include "content/kit/Kit.h"

namespace content {

/// The places on the right edge, from the top down, where the debug tools have their buttons.
enum class eRailSlot { GameLoop, Currencies, FrameRate, Ads, Mediation, Tools };

/// Makes the object a canvas over the game's pop-ups, and returns its safe area.
engine::SceneObject* MakeDebugCanvas(Node i_Object);

/// A box at the height of a slot, with its middle that far from the right edge.
Box BesideRail(eRailSlot i_Slot, float i_Distance, engine::Vec2 i_Size);
sdk::ExtendedButton* AddRailButton(Node i_Parent, std::string i_Name, eRailSlot i_Slot, std::string_view i_Icon,
                                   std::string_view i_Caption);

struct Command {
    std::string Name;
    ButtonLook Look;
    engine::Action<> OnClick = {};
};

/// A pop-up over the rail that fills from the top down. It is as high as what it comes to hold.
class DebugWindow {
public:
    static constexpr float c_BUTTON_HEIGHT = 116;
    static constexpr float c_INNER_WIDTH = 820;

    /// The object becomes the window, and must fill a canvas.
    DebugWindow(Node i_Object, std::string_view i_Title, engine::Action<> i_OnClose);

    /// The next free box of that height.
    Box Next(float i_Height);
    engine::SceneObject* Panel() const { return m_Panel; }

    void AddHeading(std::string_view i_Text);
    /// Buttons that share one row. Returns the last.
    sdk::ExtendedButton* AddCommands(std::initializer_list<Command> i_Commands);

private:
    engine::SceneObject* m_Panel;
    float m_Filled;
};

}  // namespace content
