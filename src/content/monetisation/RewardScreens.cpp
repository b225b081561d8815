/*
 * Builds the ticket gift popup, the ad break popup, the rating prompt and the dial that multiplies
 * a reward. Each function lays out a tree of named objects, puts the service's component on it and
 * hands the component the buttons and texts that it drives. What happens on a press is left to
 * those components. The dial is a part, not a screen: a caller places it in a popup of its own and
 * may rename its children afterwards.
 */
#include "content/monetisation/RewardScreens.h"

#include "content/kit/Kit.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/animators/Animators.h"
#include "services/monetisation/ad_break/Screen_AdBreak.h"
#include "services/monetisation/rate_us/RateUsPopUp.h"
#include "services/monetisation/rewarded/Button_ClaimMoney_RV.h"
#include "services/monetisation/shop/NoAdsButton.h"
#include "services/monetisation/tickets/AdTicketsInitialOfferScreen.h"

using namespace engine;

namespace content {
namespace {

// The needle starts at 84 degrees. The turn of -2 * 84 = -168, counted from there, ends at -84, so
// both ends stay just inside the 90 to -90 of the dial's multiplier table.
void addNeedle(Node i_Dial)
{
    constexpr float c_SWING = 84;
    // The point of the dial on which the needle turns, as a share of its size: half of the width
    // and 0.09 * 352, about 32 units, up.
    constexpr Vec2 c_HUB{0.5f, 0.09f};
    // The point of the needle that is pinned to the hub, 0.196 * 224 or about 44 units above its
    // lower end. A new needle picture needs a new value, or the needle swings off centre.
    constexpr Vec2 c_PIVOT{0.5f, 0.196f};

    Image* needle = AddImage(i_Dial, "Reward Arrow", Cell(96, 224), "ui/needle");
    needle->Rectangle()->Place(c_HUB, {0, 0}, {96, 224}, c_PIVOT);
    needle->Owner()->SetLocalEuler({0, 0, c_SWING});
    auto* swing = needle->Owner()->Add<sdk::Rotator>();
    swing->FinalLocalRotation = {0, 0, -2 * c_SWING};
    swing->LoopCount = -1;
    swing->LoopType = eLoopType::Yoyo;
}

}  // namespace

// No field of the screen's component is filled here, unlike in AddAdBreakScreen, so the children
// can be told apart only by their names. Keep the names when the layout changes.
void AddTicketGiftScreen(Node i_Screens)
{
    SceneObject* body =
        AddScreen<AdTicketsInitialOfferScreen>(i_Screens, "AdTicketsInitialOfferScreen", eBackdrop::Dim).Body;
    SceneObject* popup = AddPopup(body, {.Title = "WELCOME GIFT", .Size = {900, 1160}, .CloseName = ""});
    AddShowpiece(popup, "Picture", Top(0, -360, 380), "shop/tickets_medium");
    AddReward(popup, "Tickets", Band(Top, -640, 130, 80), sdk::eCollectableType::AdTicket);
    AddLabel(popup, "Note", Band(Top, -790, 130, 90), "Where you see a ticket, spend it to skip the video.", c_BODY);
    SetPressSound(AddButton(popup, "Claim Button", Bottom(0, 180, 560, 160), {eHue::Green, "CLAIM"}), "ui/reward");
}

void AddAdBreakScreen(Node i_Screens)
{
    auto [screen, body] = AddScreen<Screen_AdBreak>(i_Screens, "Screen_AdBreak", eBackdrop::Dim);
    SceneObject* popup = AddPopup(body, {.Title = "AD BREAK", .Size = {900, 1240}, .Hue = eHue::Blue});
    // AddPopup makes this button itself, so it is looked up by name, and only after the popup
    // exists.
    screen->m_CloseButton = popup->FindChild("Close Button")->Get<sdk::ExtendedButton>();
    AddShowpiece(popup, "Picture", Top(0, -340, 340), "shop/cash_small");
    AddLabel(popup, "Note", Band(Top, -720, 70, 90), "Take a breather and get paid!", c_BODY);

    SceneObject* prize = AddBox(popup, "Prize", Band(Top, -600, 130, 80));
    AddAmount(prize, "Amount", Whole(), sdk::eCollectableType::Cash);
    screen->m_Prize = prize->Add<sdk::CollectableContainer>();
    screen->m_Prize->m_IsUseTextFormat = true;

    // Both ways to claim share one box, and the screen holds a pointer to each. Shown together,
    // the ticket button would cover the other.
    const Box choice = Bottom(0, 350, 600, 160);
    screen->m_WatchAdButton = AddButton(popup, "Watch Button", choice, {eHue::Blue, "WATCH AD", "icons/video"});
    screen->m_UseTicketButton =
        AddButton(popup, "Ticket Button", choice, {eHue::Orange, "USE TICKET", "icons/ad_ticket"});
    // The component goes on the box and the button is its child "Button", the same shape as the
    // "No Ads Button" slot in AddShopButtons.
    SceneObject* noAds = AddBox(popup, "Remove Ads", Bottom(0, 175, 480, 128));
    screen->m_NoAdsButton = AddButton(noAds, "Button", Whole(), {eHue::Green, "NO ADS", "icons/no_ads"});
    noAds->Add<NoAdsButton>();
}

sdk::RateUsPopUp* AddRateUsPopUp(Node i_Parent)
{
    constexpr int c_STAR_COUNT = 5;
    // The component sits above the canvas, so switching the canvas off hides the prompt but leaves
    // the component's own object active.
    auto* prompt = i_Parent->AddChild("RateUsPopUp")->Add<sdk::RateUsPopUp>();
    prompt->SelectedSchema = {Sprite::Load("icons/star"), Sprite::Load("icons/star_empty")};
    SceneObject* canvas = prompt->CanvasRoot = AddCanvas(prompt, "Rate Us", order::c_PROMPT);
    canvas->Add<CanvasGroup>();
    canvas->SetActive(false);
    AddDimmer(canvas, "Dimmer");

    SceneObject* popup = AddPopup(canvas, {.Title = "HAVING FUN?", .Size = {920, 1160}, .CloseName = ""});
    AddShowpiece(popup, "Picture", Top(0, -300, 260), "emojis/happy_stars");
    AddLabel(popup, "Note", Band(Top, -510, 70, 70), "Tap a star to rate Velvet Comet.", c_BODY);
    SceneObject* stars = AddRow(popup, "Stars", Band(Top, -650, 150, 60), 8);
    // Both lists grow together, so one index means the same star in each: "Star 1" is at index 0.
    // Five cells of 146 with four gaps of 8 take 762 of the popup's 920.
    for (int i = 1; i <= c_STAR_COUNT; ++i) {
        auto* button = AddBareButton(stars, "Star " + std::to_string(i), Cell(146, 146));
        prompt->StarsButtons.emplace_back(button);
        prompt->Stars.emplace_back(AddIcon(button, "Icon", Whole(), "icons/star_empty"));
    }
    prompt->ButtonYes = AddButton(popup, "Yes Button", Bottom(0, 310, 560, 160), {eHue::Green, "RATE"});
    prompt->ButtonNo = AddTextButton(popup, "No Button", Bottom(-190, 145, 340, 120), "No, thanks");
    prompt->ButtonLater = AddTextButton(popup, "Later Button", Bottom(190, 145, 340, 120), "Later");
    return prompt;
}

sdk::Button_ClaimMoney_RV_2* AddClaimDial(Node i_Parent, const Box& i_Box, sdk::eCollectableType i_Currency)
{
    auto* claim = AddBox(i_Parent, "Claim Dial", i_Box)->Add<sdk::Button_ClaimMoney_RV_2>();
    // Read each angle as the upper edge of a sector of 36 degrees: 18 to -18, around the upright,
    // pays 5, and the factors fall off evenly as 2, 3, 5, 3, 2. The sixth entry closes the scale
    // at -90.
    claim->m_MultiplierData = {{90, 2}, {54, 3}, {18, 5}, {-18, 3}, {-54, 2}, {-90, 2}};  // As drawn on the dial.
    addNeedle(AddImage(claim, "Dial", Top(0, -176, 640, 352), "ui/dial"));

    auto* button = AddButton<sdk::ExtendedButton_RV>(claim, "Claim Button", Bottom(0, 85, 620, 170), {eHue::Blue});
    // The button gets a hue but no caption; its icon and amount are laid on its face by hand.
    const Node face = button->m_OriginalImage.Get();
    AddIcon(face, "Video", Left(100, 10, 112), "icons/video");
    SceneObject* amount = AddBox(face, "Coin Group Reward", Inset(160, 44, 36, 24));
    AddAmount(amount, "Amount", Whole(), i_Currency, "+{0}", c_HEADING);
    // The amount shrinks from 1.15 to its normal size, a short pop.
    auto* pop = amount->Add<sdk::Scaler>();
    pop->SetInitialScaleStart = true;
    pop->InitialScale = Vec3(1.15f);
    pop->FinalScale = c_ONE;
    pop->Duration = 0.15f;
    AddSender(button, i_Currency);
    return claim;
}

}  // namespace content
