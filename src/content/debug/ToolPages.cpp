/*
 * Builds the tool menu and the pages it opens. The menu is made once and then only shown and
 * hidden, while a page is built afresh for each opening and destroyed on closing, so nothing in it
 * carries over. The table k_Pages drives both: each row gives a menu entry and the function that
 * fills its window. To add a page, write a fill function and add a row.
 */
#include "content/debug/ToolPages.h"

#include "content/debug/DebugWidgets.h"
#include "content/screens/FeverDebug.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Shapes.h"
#include "tools/debug/device/HapticsDemo.h"
#include "tools/debug/device/TestingButtons.h"
#include "tools/debug/device/VideoAdPlayerChunks.h"
#include "tools/debug/shortcuts/ShortcutsManager.h"

using namespace engine;

namespace content {
namespace {

using enum eHue;

void buildHapticButton(SceneObject* i_Root)
{
    Place(i_Root, Cell(DebugWindow::c_INNER_WIDTH, DebugWindow::c_BUTTON_HEIGHT));
    auto* button = i_Root->Add<sdk::ExtendedButton>();
    button->CanDoHaptics = false;  // The press would be felt before the kind that is being tried.
    DressButton(button, AddButtonFace(button, "Face", Whole(), {Violet, "Haptic", "icons/vibration"}));
}

void fillHaptics(DebugWindow& io_Window)
{
    auto* demo = AddColumn(io_Window.Panel(), "Kinds", io_Window.Next(1230), 8)->Add<HapticsDemo>();
    demo->ButtonTemplate = {"Haptic", buildHapticButton};
    // The first button comes from the same builder as the template, so it matches those made from
    // the template.
    buildHapticButton(demo->Owner()->AddChild("Haptic"));
}

void fillCrashTests(DebugWindow& io_Window)
{
    auto* tests = io_Window.Panel()->Add<TestingButtons>();
    // Wraps a test so that its page goes away afterwards. The test has to run first, because
    // destroying the page destroys the component too.
    const auto leaving = [tests](void (TestingButtons::*i_Test)()) {
        return [=] {
            (tests->*i_Test)();
            // The component sits on the panel, so the parent is taken to remove the dimmer along
            // with it.
            tests->Owner()->Parent()->Destroy();
        };
    };
    io_Window.AddHeading("LEVEL");
    io_Window.AddCommands({{"Complete Level", {Green, "Complete"}, leaving(&TestingButtons::SimulateLevelCompleted)},
                           {"Fail Level", {Orange, "Fail"}, leaving(&TestingButtons::SimulateLevelFailed)}});
    io_Window.AddHeading("AN ERROR A SECOND");
    // Bound straight to the component, without the wrapper, so the page stays open and Stop can
    // still be pressed.
    io_Window.AddCommands({{"Start Errors", {Yellow, "Start"}, {tests, &TestingButtons::SimulateNonFatal}},
                           {"Stop Errors", {Violet, "Stop"}, {tests, &TestingButtons::StopSimulateNonFatal}}});
    io_Window.AddHeading("THE WHOLE GAME");
    io_Window.AddCommands(
        {{"Reload Scene", {Violet, "Reload Scene", "icons/retry"}, {tests, &TestingButtons::ReloadScene}}});
    io_Window.AddCommands(
        {{"Fatal Crash", {Red, "Crash Now", "icons/warning"}, {tests, &TestingButtons::SimulateFatalCrash}}});
}

void fillVideoTest(DebugWindow& io_Window)
{
    SceneObject* picture = AddBox(AddWell(io_Window.Panel(), "Frame", io_Window.Next(600)), "Picture", Whole(20));
    auto* test = picture->Add<VideoAdPlayerChunks>();
    test->VideoPlayer = picture->Add<VideoPlayer>();
    // Reads the player's output, so the player has to be added before the picture.
    picture->Add<RawImage>()->SetTexture(test->VideoPlayer->Output());
    io_Window.AddCommands({{"Write Chunks", {Violet, "Write Chunks"}, {test, &VideoAdPlayerChunks::CreateBase64Chunks}},
                           {"Open Folder", {Violet, "Open Folder"}, {test, &VideoAdPlayerChunks::OpenPersistentPath}}});
}

void fillFever(DebugWindow& io_Window)
{
    AddFeverDebug(io_Window.Panel(), io_Window.Next(420));
}

/// A window that is built when it is opened and destroyed when it is closed.
struct Page {
    const char* Name;
    std::string_view Title;
    std::string_view Icon;
    void (*Fill)(DebugWindow&);
};

// Menu entries keep references to these rows, so the table must live as long as the program. A
// local copy would leave them dangling.
constexpr Page k_Pages[] = {
    {"Haptics", "HAPTICS", "icons/vibration", fillHaptics},
    {"Crash Tests", "CRASH TESTS", "icons/warning", fillCrashTests},
    {"Video Test", "VIDEO TEST", "icons/video", fillVideoTest},
    {"Fever Tuning", "FEVER", "icons/fever", fillFever},
};

void open(const Page& i_Page, SceneObject* i_Canvas)
{
    // Capturing by reference works only because the template is instantiated here and not kept.
    const auto build = [&](SceneObject* i_Root) {
        Place(i_Root, Whole());
        // The window object only helps to build and is gone when this function returns, though the
        // scene objects stay. Handlers added by a fill function must not hold on to it.
        DebugWindow window(i_Root, i_Page.Title, {i_Root, &SceneObject::Destroy});
        i_Page.Fill(window);
    };
    Template(std::string(i_Page.Name) + " Page", build).Instantiate(i_Canvas);
}

}  // namespace

void BuildToolMenu(SceneObject* i_Root)
{
    SceneObject* area = MakeDebugCanvas(i_Root);
    // A child of the canvas itself, not of the safe area, so that the window fills the whole
    // canvas.
    SceneObject* menu = AddBox(i_Root, "Menu");
    menu->SetActive(false);
    AddRailButton(area, "Tools Button", eRailSlot::Tools, "icons/bug", "TOOLS")->OnClick.Add([menu] {
        menu->SetActive(true);
    });

    const auto close = [menu] { menu->SetActive(false); };
    DebugWindow window(menu, "TOOLS", close);
    // Adds closing as a second handler, after the entry's own action. A single command makes a
    // single button, so the one returned is the entry.
    const auto addEntry = [&](const Command& i_Entry) { window.AddCommands({i_Entry})->OnClick.Add(close); };
    // Pages go under the canvas rather than under the menu, since closing the menu would hide them
    // as well.
    for (const Page& page : k_Pages)
        addEntry({page.Name, {Violet, page.Name, page.Icon}, [&page, i_Root] { open(page, i_Root); }});
    // Sent as a shortcut, so the menu needs no pointer to the strip, which is built separately
    // from a template.
    addEntry({"Toggle Strip", {Yellow, "Show or Hide Level Strip"}, [] {
                  sdk::ShortcutsManager::Instance()->TriggerShortcut(sdk::ShortcutsActions::ToggleGameLoopButtons);
              }});
}

}  // namespace content
