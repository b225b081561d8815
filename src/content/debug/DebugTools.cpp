/*
 * In debug mode this adds the cheat panel and the tool menu to the scene, and hands the debug
 * settings four templates for tools that are built when instantiated. The cheat panel ties them
 * together: it keeps a list of canvas groups, and hideWithInterface fills that list, first from
 * the scene and then from each tool as it is built. The panel therefore has to exist, with its
 * canvas, before the first pass, and the templates keep a reference to it. Builders create the
 * objects and wire them into framework components, which do the work at run time.
 */
#include "content/debug/DebugTools.h"

#include "content/GameScene.h"
#include "content/debug/AdPanels.h"
#include "content/debug/DebugWidgets.h"
#include "content/debug/ToolPages.h"
#include "engine/ui/Canvas.h"
#include "framework/core/storage/RemoteSettingsManager.h"
#include "framework/presentation/layout/DebugOverlays.h"
#include "game/hall/config/GameConfig.h"
#include "tools/debug/panels/FPSCounterVisualizer.h"
#include "tools/debug/panels/ShowDebugButtonsController.h"
#include "tools/debug/shortcuts/GameLoopDebugButton.h"

using namespace engine;

namespace content {
namespace {

using enum eHue;
using enum sdk::eGameLoopDebugType;

struct StripEntry {
    sdk::eGameLoopDebugType Type;
    eHue Hue;
    std::string_view Icon;
    std::string_view Caption;
};

// Buttons appear in this order. Seven of 110 with six gaps of 18 take 878 of the shelf's 920, so
// an eighth would not fit without a wider shelf.
constexpr StripEntry k_Strip[] = {
    {Complete, Green, "icons/trophy", "WIN"},       {FailedWithRevive, Orange, "icons/heart", "REVIVE"},
    {Failed, Red, "icons/warning", "FAIL"},         {PrevLevel, Blue, "icons/arrow_left", "PREV"},
    {NextLevel, Blue, "icons/arrow_right", "NEXT"}, {ResetLevel, Pink, "icons/retry", "LEVEL"},
    {ResetGame, Pink, "icons/retry", "GAME"},
};

void buildGameLoopStrip(SceneObject* i_Root)
{
    SceneObject* area = MakeDebugCanvas(i_Root);
    auto* strip = i_Root->Add<sdk::GameLoopDebugButtonManager>();
    strip->SwitchButtonsState = AddRailButton(area, "Strip Button", eRailSlot::GameLoop, "icons/play", "LEVEL");
    // Finds the caption inside the rail button, so the button has to be built first.
    strip->SwitchButtonsStateText = strip->SwitchButtonsState->GetInChildren<Text>();

    Box hideBox = BesideRail(eRailSlot::GameLoop, 70, Vec2(110));
    // Lifts the box above the slot: the 64-high face spans 302 to 366, clear of the rail button's
    // top edge at 289.
    hideBox.Position.y += 100;
    strip->HideButton = AddBareButton(area, "Hide Strip Button", hideBox);
    AddRoundFace(strip->HideButton.Get(), "Face", Cell(64, 64), Red, "icons/close");

    // The middle is 600 from the edge and the width 920, so the shelf spans 140 to 1060 and clears
    // the rail button, which ends at 125.
    SceneObject* shelf = AddWell(area, "Strip", BesideRail(eRailSlot::GameLoop, 600, {920, 136}))->Owner();
    shelf->SetActive(false);
    strip->ButtonsParent = shelf;
    SceneObject* row = AddRow(shelf, "Commands", Inset(0, 8, 0, 0), 18);
    for (const StripEntry& entry : k_Strip) {
        const Node button = AddIconButton(row, {}, Cell(110, 110), entry.Hue, entry.Icon, entry.Caption);
        button->Add<sdk::GameLoopDebugButton>()->m_Type = entry.Type;
    }
}

void buildFrameRate(SceneObject* i_Root)
{
    auto* visualizer = i_Root->Add<FPSCounterVisualizer>();
    SceneObject* area = MakeDebugCanvas(i_Root->AddChild("Canvas"));
    visualizer->ToggleButton = AddRailButton(area, "FPS Button", eRailSlot::FrameRate, "icons/speed", "FPS");
    // A sibling of the canvas, not a child, so the group that hideWithInterface puts on the canvas
    // does not reach the counter.
    visualizer->FPSObject = i_Root->AddChild("FPS Counter");
    visualizer->FPSObject->Add<sdk::Fps>()->textColor = theme::c_GREEN;
    visualizer->FPSObject->SetActive(false);
}

ShowDebugButtonsController* addCurrencyPanel(Node i_Parent)
{
    constexpr eRailSlot c_SLOT = eRailSlot::Currencies;
    constexpr Vec2 c_BUTTON{310, 110};
    auto* panel = i_Parent->AddChild("Currency Panel")->Add<ShowDebugButtonsController>();
    // This makes the panel's own object a canvas. hideWithInterface reads its sorting order
    // without a check, so the panel cannot do without it.
    SceneObject* area = MakeDebugCanvas(panel);
    panel->m_DebugButtonsParent = area;
    panel->m_ToggleButton = AddRailButton(area, "Currency Button", c_SLOT, "icons/cash", "CHEAT");
    // The shelf spans 140 to 810 from the edge. The two buttons take 159 to 469 and 481 to 791,
    // which leaves 19 at either end and 12 between them.
    panel->m_HideButtonDummy = AddWell(area, "Shelf", BesideRail(c_SLOT, 475, {670, 124}))->Owner();
    panel->m_AddCoinsButton =
        AddButton(area, "Add Coins Button", BesideRail(c_SLOT, 636, c_BUTTON), {Green, "+1M", "icons/cash"});
    panel->m_UIButton = AddButton(area, "UI Button", BesideRail(c_SLOT, 314, c_BUTTON), {Blue, "UI ON/OFF"});
    return panel;
}

/// Lists the outermost parts of the screen canvases on and below the object that hold nothing drawn over the panel,
/// whose groups reach all the rest. The panel's own stays in view, as the way back, and so do the windows over it,
/// which would otherwise bar that way unseen.
void hideWithInterface(SceneObject* i_Object, ShowDebugButtonsController& io_Panel, bool i_IsInCanvas = false)
{
    const int panelOrder = io_Panel.Owner()->Get<Canvas>()->SortingOrder();
    const auto isOver = [panelOrder](const Canvas* i_Canvas) {
        // An equal order does not count as over, so the other rail canvases, which share the
        // panel's order, are hidden with the rest.
        return i_Canvas->Space() != eDrawSpace::Overlay || i_Canvas->SortingOrder() > panelOrder;
    };
    const Canvas* canvas = i_Object->Get<Canvas>();
    if (i_Object == io_Panel.Owner() || (canvas && isOver(canvas)))
        return;
    // A part with such a canvas somewhere below cannot be taken whole, as its group would reach
    // that canvas too. The walk then goes down and takes the children one by one.
    if ((i_IsInCanvas || canvas) && std::ranges::none_of(i_Object->GetAllInChildren<Canvas>(), isOver)) {
        io_Panel.m_UIVanvasGroups.emplace_back(i_Object->GetOrAdd<CanvasGroup>());
        return;
    }
    // Once a canvas has been passed, everything below counts as drawn in it, even objects without
    // a canvas of their own.
    for (SceneObject* child : i_Object->Children())
        hideWithInterface(child, io_Panel, i_IsInCanvas || canvas);
}

}  // namespace

void BuildDebugTools(const GameScene& i_Scene)
{
    DebugVariablesEditor& debug = GameConfig::Instance()->Debug;
    if (!debug.DebugMode())
        return;
    auto& settings = i_Scene.Managers->GetInChildren<sdk::RemoteSettingsManager>()->FirebaseRemoteConfig;
    settings.IsTestSuiteEnabled.SetToDefaultValue(true, false);

    const Ref<ShowDebugButtonsController> panel = addCurrencyPanel(i_Scene.Root);
    BuildToolMenu(i_Scene.Root->AddChild("Tool Menu"));
    // Runs after the panel and the menu are built, as it lists only what exists by now. The tools
    // come later and make their own pass.
    hideWithInterface(i_Scene.Root, *panel);

    // Captures by value, since the settings keep the templates after this function has returned.
    // The pass follows the builder, because before it the root has no parts to list.
    const auto tool = [panel](std::string i_Name, Builder i_Build) {
        return Template(std::move(i_Name), [=](SceneObject* i_Root) {
            i_Build(i_Root);
            hideWithInterface(i_Root, *panel);
        });
    };
    debug.FPSCounterCorvel = tool("Frame Rate", buildFrameRate);
    debug.GameLoopButtonsCorvel = tool("Game Loop Buttons", buildGameLoopStrip);
    debug.MediationTesterCorvel = tool("Mediation Tester", BuildMediationTester);
    debug.AdsDebugButtonsCorvel = tool("Ads Test", BuildAdsTestPanel);
}

}  // namespace content
