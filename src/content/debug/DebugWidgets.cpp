/*
 * Lays out the two things that debug tools are made of: buttons on a rail at the right edge, and
 * windows that stack rows downwards. Rail positions all come from BesideRail. A window keeps a
 * running depth, m_Filled, which each call to Next moves on, so rows appear in the order of the
 * calls.
 */
#include "content/debug/DebugWidgets.h"

#include "engine/ui/Canvas.h"

using namespace engine;

namespace content {
namespace {

// One above the counters; windows go one higher still, so an open window covers the rail.
constexpr int c_RAIL_ORDER = order::c_COUNTERS + 1;
constexpr int c_WINDOW_ORDER = c_RAIL_ORDER + 1;

// High enough that the lowest button clears a machine's FINISH button, which sits at the right edge.
constexpr float c_RAIL_TOP = 234;
// Leaves 14 between buttons of 110.
constexpr float c_RAIL_STEP = 124;
constexpr float c_RAIL_BUTTON = 110;

constexpr float c_MARGIN = 60;
constexpr float c_UNDER_RIBBON = 140;
constexpr float c_GAP = 16;

}  // namespace

SceneObject* MakeDebugCanvas(Node i_Object)
{
    MakeCanvas(i_Object, c_RAIL_ORDER);
    return AddSafeArea(i_Object);
}

Box BesideRail(eRailSlot i_Slot, float i_Distance, Vec2 i_Size)
{
    // The first slot lies at 234 and the last, Tools, at 234 - 5 * 124 = -386.
    return Right(-i_Distance, c_RAIL_TOP - static_cast<float>(i_Slot) * c_RAIL_STEP, i_Size.x, i_Size.y);
}

sdk::ExtendedButton* AddRailButton(Node i_Parent, std::string i_Name, eRailSlot i_Slot, std::string_view i_Icon,
                                   std::string_view i_Caption)
{
    const Box box = BesideRail(i_Slot, 70, Vec2(c_RAIL_BUTTON));
    return AddIconButton(i_Parent, std::move(i_Name), box, eHue::Violet, i_Icon, i_Caption);
}

DebugWindow::DebugWindow(Node i_Object, std::string_view i_Title, Action<> i_OnClose) : m_Filled(c_UNDER_RIBBON)
{
    i_Object->Add<Canvas>(eDrawSpace::Overlay, c_WINDOW_ORDER);
    AddDimmer(i_Object, "Dimmer");
    m_Panel = AddPopup(i_Object, {.Title = i_Title, .Size = {c_INNER_WIDTH + 2 * c_MARGIN, 0}, .Hue = eHue::Orange});
    m_Panel->FindChild("Close Button")->Get<Button>()->OnClick.Add(std::move(i_OnClose));
}

Box DebugWindow::Next(float i_Height)
{
    // A first heading of 56 is centred at -168 and moves m_Filled from 140 to 212; the panel is
    // then 272 high.
    const Box box = Top(0, -m_Filled - i_Height / 2, c_INNER_WIDTH, i_Height);
    m_Filled += i_Height + c_GAP;
    Place(m_Panel, Middle(0, -20, SizeOf(m_Panel).x, m_Filled + c_MARGIN));
    return box;
}

void DebugWindow::AddHeading(std::string_view i_Text)
{
    AddLabel(m_Panel, "Heading", Next(56), i_Text, c_LABEL.Sized(44).Tinted(theme::c_CYAN));
}

sdk::ExtendedButton* DebugWindow::AddCommands(std::initializer_list<Command> i_Commands)
{
    SceneObject* row = AddRow(m_Panel, "Row", Next(c_BUTTON_HEIGHT), c_GAP);
    // Two buttons get (820 + 16) / 2 - 16 = 402 each, and with the gap fill 820 exactly.
    const float width = (c_INNER_WIDTH + c_GAP) / static_cast<float>(i_Commands.size()) - c_GAP;
    sdk::ExtendedButton* button = nullptr;
    for (const Command& command : i_Commands) {
        button = AddButton(row, command.Name, Cell(width, c_BUTTON_HEIGHT), command.Look);
        button->OnClick.Add(command.OnClick);
    }
    return button;
}

}  // namespace content
