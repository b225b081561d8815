/*
 * Builds three popups for play at a machine: the summary on leaving, the offer of a boost and the
 * lesson on upgrades. The first two hand their changing texts to the screen component, and the
 * boost popup hands over its buttons as well. Where there are several ways to claim, their buttons
 * are stacked in one place for the screen to choose from. The lesson is fixed, apart from a
 * picture that follows the machine.
 */
#include "content/kit/Kit.h"
#include "content/kit/StageIcon.h"
#include "content/screens/Screens.h"
#include "game/stages/screens/Screen_BoostConfirmation.h"
#include "game/stages/screens/Screen_MachineExitPopUp.h"
#include "game/stages/screens/Screen_MachineUpgradeTutorial.h"
#include "services/monetisation/rewarded/ExtendedButton_RV.h"

using namespace engine;

namespace content {
namespace {

void addExitPopUp(Node i_Screens)
{
    auto [screen, body] = AddScreen<Screen_MachineExitPopUp>(i_Screens, "Screen_MachineExitPopUp", eBackdrop::Dim);
    SceneObject* popup = AddPopup(body, {.Title = "NICE PLAY!", .Size = {900, 1240}, .CloseName = ""});
    AddShowpiece(popup, "Picture", Top(0, -340, 330), "icons/coupon");
    screen->m_IncomeText = AddLabel(popup, "Income", Band(Top, -590, 140, 80), "", c_AMOUNT.Sized(124));
    screen->m_EarnedText = AddLabel(popup, "Earned", Band(Top, -710, 70, 90), "", c_BODY);

    // The ticket and the video button lie on the same spot, so one of them should show at a time.
    // The x3 is only text here; it has to agree with the factor that is paid.
    const Box bonus = Bottom(0, 350, 620, 160);
    AddButton(popup, "Use Ticket Button", bonus, {eHue::Orange, "CLAIM x3", "icons/ad_ticket"});
    AddButton<sdk::ExtendedButton_RV>(popup, "RV Button", bonus, {eHue::Blue, "CLAIM x3", "icons/video"});
    SetPressSound(AddButton(popup, "Claim Button", Bottom(0, 170, 480, 140), {eHue::Green, "CLAIM"}), "ui/reward");
}

// Carries the parts of one offer from addBoostOffer to the fields of the screen. The objects
// belong to the scene; these are plain pointers.
struct BoostOffer {
    SceneObject* Root;
    Text* Value;
    Text* Duration;
};

// Builds one kind of boost under a root of its own. Both kinds use the same places in the popup,
// so they would overlap if both roots were on.
BoostOffer addBoostOffer(Node i_Popup, std::string i_Name, const Pictogram& i_Icon, std::string_view i_Promise)
{
    SceneObject* root = AddBox(i_Popup, std::move(i_Name));
    AddShowpiece(root, "Picture", Top(0, -340, 330), i_Icon);
    Text* value = AddLabel(root, "Value", Band(Top, -590, 140, 80), "", c_AMOUNT.Sized(124));
    AddLabel(root, "Promise", Band(Top, -705, 80, 70), i_Promise);
    // The {0} is a pattern for the number of seconds, which is not known here.
    return {root, value, AddLabel(root, "Duration", Band(Top, -785, 70, 90), "for {0} seconds", c_BODY)};
}

void addBoostConfirmation(Node i_Screens)
{
    auto [screen, body] = AddScreen<Screen_BoostConfirmation>(i_Screens, "Screen_BoostConfirmation", eBackdrop::Dim);
    SceneObject* popup = AddPopup(body, {.Title = "BOOST", .Size = {900, 1140}, .Hue = eHue::Blue});
    screen->m_CloseButton = popup->FindChild("Close Button")->Get<sdk::ExtendedButton>();

    const BoostOffer speed = addBoostOffer(popup, "Speed Offer", "icons/speed", "NON-STOP FEVER SPEED");
    screen->m_SpeedRoot = speed.Root;
    screen->m_SpeedValue = speed.Value;
    screen->m_SpeedDuration = speed.Duration;
    // The icon may be a sprite's name, as for speed, or a coin sign, as here.
    const BoostOffer income = addBoostOffer(popup, "Income Offer", eCoinSign::Income, "INCOME FROM UPGRADES");
    screen->m_IncomeRoot = income.Root;
    screen->m_IncomeValue = income.Value;
    screen->m_IncomeDuration = income.Duration;

    // Three buttons for one place: free, ticket and video. The screen holds all three and must
    // show one.
    const Box choice = Bottom(0, 180, 620, 160);
    screen->m_UseFreeButton = AddButton(popup, "Free Button", choice, {eHue::Green, "FREE"});
    screen->m_UseTicketButton =
        AddButton(popup, "Ticket Button", choice, {eHue::Orange, "USE TICKET", "icons/ad_ticket"});
    screen->m_WatchRVButton =
        AddButton<sdk::ExtendedButton_RV>(popup, "Watch Button", choice, {eHue::Blue, "WATCH AD", "icons/video"});
}

void addUpgradeTutorial(Node i_Screens)
{
    SceneObject* body =
        AddScreen<Screen_MachineUpgradeTutorial>(i_Screens, "Screen_MachineUpgradeTutorial", eBackdrop::Dim).Body;
    SceneObject* popup =
        AddPopup(body, {.Title = "UPGRADES", .Size = {940, 1000}, .Hue = eHue::Orange, .CloseName = ""});
    const Node steps = AddWell(popup, "Steps", Band(Top, -320, 320, 60));
    // Returns the moving picture, so that a caller can add more to it, as the middle step does.
    const auto addStep = [&](float i_X, const Pictogram& i_Icon, std::string_view i_Caption) {
        AddLabel(steps, "Caption", Middle(i_X, -106, 230, 56), i_Caption, c_CAPTION);
        return Bob(AddPictogram(steps, "Picture", Middle(i_X, 26, 180), i_Icon), {0, 10});
    };
    addStep(-280, eCoinSign::Convert, "CONVERT");
    // The sprite named here is only the first picture; the added StageIcon is set to show the
    // machine.
    addStep(0, "icons/machine0", "LEVEL UP")->Add<StageIcon>(StageIcon::eShows::Machine);
    addStep(280, "icons/coupon", "EARN MORE");
    // The steps stand at -280, 0 and 280, so the arrows at -140 and 140 fall halfway between them.
    for (const float x : {-140.f, 140.f})
        AddIcon(steps, "Arrow", Middle(x, 30, 64), "icons/arrow_right");
    AddLabel(popup, "Note", Band(Top, -610, 200, 90),
             "Convert your coins to upgrade this machine. Each level pays one more coupon for every play in the hall.",
             c_BODY);
    // The green button takes the name that a popup's own corner button has elsewhere, as in
    // addBoostConfirmation.
    AddButton(popup, "Close Button", Bottom(0, 170, 520, 150), {eHue::Green, "GOT IT"});
}

}  // namespace

void AddMachinePopUps(Node i_Screens)
{
    addExitPopUp(i_Screens);
    addBoostConfirmation(i_Screens);
    addUpgradeTutorial(i_Screens);
}

}  // namespace content
