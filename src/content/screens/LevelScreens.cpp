/*
 * Builds the screens around a level: the welcome, the play screen with its upgrade bar and arrows,
 * and the completed, revive and failed popups. Each adds its screen component, lays out the
 * widgets and fills the component's fields where it has them; other widgets are known by name
 * alone. The completed popup borrows the claim dial from the reward screens, renames it and points
 * its payouts at a counter of its own.
 */
#include "content/kit/Kit.h"
#include "content/monetisation/RewardScreens.h"
#include "content/screens/Screens.h"
#include "engine/render/ParticleSystem.h"
#include "framework/presentation/animators/Animators.h"
#include "game/stages/machine/MachineUpgradeBar.h"
#include "game/stages/screens/Screen_Game.h"
#include "game/stages/screens/Screen_LevelCompleted.h"
#include "game/stages/screens/Screen_LevelFailed.h"
#include "game/stages/screens/Screen_LevelFailedwithRevive.h"
#include "game/stages/screens/Screen_Welcome.h"
#include "services/monetisation/rewarded/Button_ClaimMoney_RV.h"

using namespace engine;

namespace content {
namespace {

/// The stage is meant to show through the welcome.
constexpr float c_WELCOME_SHADE = 0.35f;

void addWelcome(Node i_Screens)
{
    auto [screen, body] = AddScreen<Screen_Welcome>(i_Screens, "Screen_Welcome", eBackdrop::Dim);
    // The picture that shades the stage is made by AddScreen and found by name, so its alpha can
    // be changed only afterwards.
    screen->Owner()->FindDescendant("Screen")->Get<Image>()->SetAlpha(c_WELCOME_SHADE);
    // The button fills the screen, so a tap anywhere starts. The settings and vibration buttons
    // are added after it, to lie on top and get their own presses.
    auto* tap = AddBareButton(body, "Tap To Start Button", Whole());
    // The prompt and the hand are children of this button, so a press animation would scale them
    // with it.
    tap->CanDoScaleAnim = false;
    // Below the cross promotion's window, which comes up at each visit.
    Pulse(AddLabel(tap, "Prompt", Band(Bottom, 320, 150, 80), "TAP TO START", c_TITLE.Sized(104)));
    AddHand(tap, "Hand", Bottom(0, 210, 170));
    AddSettingsButton(body);
    AddVibrationButton(body);
}

// The fill goes in first so that the icon and both texts lie over it. It grows from the left and
// starts at nothing, and the texts stay empty until the component writes them.
void addUpgradeBar(Node i_Parent, const Box& i_Box)
{
    auto* bar = AddPill(i_Parent, "Upgrade Bar", i_Box)->Owner()->Add<MachineUpgradeBar>();
    bar->m_FillImage = AddImage(bar, "Fill", Whole(8), HueSprite("bar", eHue::Violet));
    bar->m_FillImage->m_Fill = eFill::FromLeft;
    bar->m_FillImage->SetFillAmount(0);
    AddIcon(bar, "Icon", Left(34, 4, 88), "icons/upgrade");
    bar->m_LevelText = AddLabel(bar, "Machine Level", Inset(90, 4, 200, 4), "", c_CAPTION.Sized(44).Left());
    bar->m_IncomeText = AddCaption(bar, "Machine Income", Right(-110, 0, 180, 60),
                                   {"icons/coupon", "", c_CAPTION.Sized(44).Tinted(theme::c_YELLOW)});
}

sdk::ExtendedButton* addArrow(Node i_Parent, std::string i_Name, const Box& i_Box, std::string_view i_Icon)
{
    auto* arrow = AddBareButton(i_Parent, std::move(i_Name), i_Box);
    // Only the icon is drawn, 50 units wide in a box of 110, so the area to press is larger than
    // the picture. It starts faint, at an alpha of 0.35.
    arrow->m_Images = {AddIcon(arrow, "Icon", Whole(30), i_Icon, c_WHITE.WithAlpha(0.35f))};
    return arrow;
}

void addGame(Node i_Screens)
{
    // The bar and both arrows share this height. The bar reaches 260 to each side and the arrows
    // begin at 320 - 55 = 265, so a wider bar would run under them.
    constexpr float c_ROW = -212;
    auto [screen, body] = AddScreen<Screen_Game>(i_Screens, "Screen_Game", eBackdrop::None);
    addUpgradeBar(body, Top(0, c_ROW, 520, 76));
    screen->m_PrevLevelArrow = addArrow(body, "Prev Level Arrow", Top(-320, c_ROW, 110), "icons/arrow_left");
    screen->m_NextLevelArrow = addArrow(body, "Next Level Arrow", Top(320, c_ROW, 110), "icons/arrow_right");
}

Text* addLevelNumber(Node i_Popup)
{
    return AddLabel(i_Popup, "Level Number", Band(Top, -172, 80, 80), "", c_HEADING.Sized(64).Tinted(theme::c_LILAC));
}

// Offers the multiplied reward and the plain one, and makes both fly to i_Counter.
void addRewardChoice(Node i_Popup, sdk::CollectableUpdater* i_Counter)
{
    constexpr sdk::eCollectableType c_CURRENCY = sdk::eCollectableType::Cash;
    SceneObject* dial = AddClaimDial(i_Popup, Bottom(0, 490, 640, 560), c_CURRENCY)->Owner();
    // AddClaimDial gives its own names, and here they are replaced by the ones this screen uses.
    // The button must be looked up under its old name before it gets the new one.
    dial->SetName("Claim RV Button");
    dial->FindChild("Claim Button")->SetName("Video Button");

    auto* plain = AddBareButton<sdk::ExtendedButton_FadeAnim>(i_Popup, "No Thanks Button", Bottom(0, 132, 620, 120));
    AddLabel(plain, "Label", Inset(30, 0, 270, 0), "Just take", c_LABEL.Tinted(theme::c_LILAC).Right());
    AddAmount(plain, "Amount", Right(-150, 0, 230, 70), c_CURRENCY, "{0}", c_LABEL);
    AddSender(plain, c_CURRENCY);

    // This has to come last: it redirects the senders that exist by now, the dial's and the plain
    // button's. One added later would keep its usual target.
    for (sdk::CollectableSender* sender : i_Popup->GetAllInChildren<sdk::CollectableSender>()) {
        sender->m_IsOverrideTarget = true;
        sender->m_OverrideTarget = i_Counter;
    }
}

void addCompleted(Node i_Screens)
{
    auto [screen, body] = AddScreen<Screen_LevelCompleted>(i_Screens, "Screen_LevelCompleted", eBackdrop::Dim);
    PlayOnShow(body, "ui/complete");
    SceneObject* popup =
        AddPopup(body, {.Title = "COMPLETED!", .Size = {900, 1400}, .Hue = eHue::Green, .CloseName = ""});
    // Moves the popup 110 down from where AddPopup put it. The size is repeated here, so change it
    // in both places.
    Place(popup, Middle(0, -110, 900, 1400));
    AddShowpiece(popup, "Trophy", Top(0, -350, 260), "icons/trophy");
    screen->m_LevelNumber = {addLevelNumber(popup)};
    // No pointer to this caption is kept; its text can be reached only by the name given here.
    AddCaption(popup, "Reward", Band(Top, -550, 110, 80),
               {"icons/cash", "", c_AMOUNT, "Icon", "Normal Amount to Receive"});
    // The HUD shows no cash inside a machine.
    addRewardChoice(popup,
                    AddCounter(body, "Reward Counter", TopLeft(185, -196, 310, 84), sdk::eCollectableType::Cash));
    // One burst from each lower corner, with mirrored angles.
    screen->m_Confetti = {AddConfetti(body, "Left Confetti", BottomLeft(0, 300, 0), 22),
                          AddConfetti(body, "Right Confetti", BottomRight(0, 300, 0), -22)};
}

void addFailed(Node i_Screens)
{
    auto [screen, body] = AddScreen<Screen_LevelFailed>(i_Screens, "Screen_LevelFailed", eBackdrop::Dim);
    SceneObject* popup = AddPopup(body, {.Title = "GAME OVER", .Size = {860, 940}, .Hue = eHue::Red, .CloseName = ""});
    screen->m_LevelNumber = {addLevelNumber(popup)};
    Sway(AddIcon(popup, "Picture", Top(0, -440, 340), "emojis/angry_frown"));
    AddButton(popup, "Tap To Restart", Bottom(0, 180, 600, 160), {eHue::Green, "RESTART", "icons/retry"});
}

void addRevive(Node i_Screens)
{
    auto [screen, body] =
        AddScreen<Screen_LevelFailedwithRevive>(i_Screens, "Screen_LevelFailedwithRevive", eBackdrop::Dim);
    SceneObject* popup = AddPopup(body, {.Title = "KEEP GOING?", .Size = {860, 1120}, .CloseName = ""});
    screen->m_LevelNumber = {addLevelNumber(popup)};
    // The ring and the number share one box, which keeps the countdown in the middle of the ring.
    constexpr Box c_CLOCK = Top(0, -460, 420);
    AddRing(popup, "RV Circle", c_CLOCK, theme::c_PINK);
    // The number shrinks from 1.3 to its normal size in a quarter of the time unit, a punch like
    // that of the claim dial's amount.
    auto* punch = AddLabel(popup, "Revive Time", c_CLOCK, "", c_TITLE.Sized(190))->Owner()->Add<sdk::Scaler>();
    punch->SetInitialScaleStart = true;
    punch->InitialScale = Vec3(1.3f);
    punch->FinalScale = c_ONE;
    punch->Duration = 0.25f;
    AddButton<sdk::ExtendedButton_RV>(popup, "Revive Button", Bottom(0, 300, 600, 160),
                                      {eHue::Blue, "REVIVE", "icons/video"});
    AddTextButton<sdk::ExtendedButton_FadeAnim>(popup, "No Thanks Button", Bottom(0, 140, 420, 120), "No, thanks");
}

}  // namespace

void AddLevelScreens(Node i_Screens)
{
    addGame(i_Screens);
    addWelcome(i_Screens);
    addCompleted(i_Screens);
    addRevive(i_Screens);
    addFailed(i_Screens);
}

}  // namespace content
