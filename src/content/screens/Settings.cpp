/*
 * Builds the settings pop-up and two round buttons for the top corner. Both buttons are placed by
 * the same box, so on one parent they would cover each other. The screen gets a dim backdrop and
 * one pop-up, which holds a column of rows and two text links. The links are stored in fields of
 * the screen, while the rows are known here by their names alone.
 */
#include "content/kit/Kit.h"
#include "content/screens/Screens.h"
#include "framework/presentation/buttons/ImageToggle.h"
#include "game/stages/settings/Screen_Settings.h"
#include "game/stages/settings/SettingsButtons.h"

using namespace engine;

namespace content {
namespace {

constexpr Box c_CORNER = TopRight(-90, -90, 130);

}  // namespace

void AddSettingsButton(Node i_Parent)
{
    AddIconButton(i_Parent, "SettingsButton", c_CORNER, eHue::Violet, "icons/settings")->Owner()->Add<SettingsButton>();
}

void AddVibrationButton(Node i_Parent)
{
    // Put together by hand, since the icon swaps between two pictures and AddIconButton takes one.
    const Node button = AddBareButton(i_Parent, "VibrationButton", c_CORNER);
    AddImage(button, "Face", Whole(), HueSprite("round", eHue::Violet));
    AddImageToggle(button, "State", Middle(0, 5, 84), "icons/vibration", "icons/vibration_off");
    button->Add<VibrationButton>();
}

void AddSettingsScreen(Node i_Screens)
{
    auto [screen, body] = AddScreen<Screen_Settings>(i_Screens, "Screen_Settings", eBackdrop::Dim);
    SceneObject* popup = AddPopup(body, {.Title = "SETTINGS", .Size = {900, 940}, .CloseName = "CloseButton"});
    SceneObject* rows = AddColumn(popup, "Rows", Inset(60, 220, 60, 150));
    // The column is 900 - 60 - 60 = 780 wide, so a row leaves 20 to spare.
    constexpr Box c_ROW = Cell(760, 160);
    AddToggle(rows, "Music", c_ROW, "icons/music", "MUSIC");
    AddToggle(rows, "Effects", c_ROW, "icons/sound", "SFX");
    AddToggle(rows, "Haptics", c_ROW, "icons/vibration", "HAPTICS");
    AddButton(rows, "Restore Purchase Button", c_ROW, {eHue::Violet, "RESTORE PURCHASES"});

    constexpr TextStyle c_LINK = c_LABEL.Sized(46).Tinted(theme::c_CYAN);
    // The links' centres lie 380 apart and each is 360 wide, which leaves a gap of 20.
    screen->m_PrivacyButton =
        AddTextButton(popup, "Privacy Button", Bottom(-190, 145, 360, 120), "Privacy Policy", c_LINK);
    screen->m_TermsOfUseButton =
        AddTextButton(popup, "Terms Button", Bottom(190, 145, 360, 120), "Terms of Use", c_LINK);
}

}  // namespace content
