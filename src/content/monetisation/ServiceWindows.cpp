/*
 * Builds the windows of the local test ads and test store: a full ad card, a banner, a mediation
 * page and a payment sheet. Each builder receives a bare root, makes it a canvas, adds the
 * platform's component and then the widgets. Texts that change are left empty and handed to the
 * component, and presses go straight to its methods. The two public functions give the platform
 * these builders paired with names, so that it can make the windows itself.
 */
#include "content/monetisation/ServiceWindows.h"

#include "content/kit/Kit.h"
#include "platform/store/LocalStore.h"

using namespace engine;

namespace content {
namespace {

// The component and the buttons that call it live under one root, so the listeners go away
// together with the object they point to.
void buildCard(SceneObject* i_Root)
{
    using platform::TestAdCard;
    MakeCanvas(i_Root, order::c_AD);
    auto* card = i_Root->Add<TestAdCard>();
    Image* sky = AddNightSky(i_Root, "Sky");
    AddRibbon(sky, "Title", Middle(0, 620, 760, 176), "TEST AD", eHue::Blue);
    AddShowpiece(sky, "Picture", Middle(0, 200, 460), "icons/video");
    // The label starts empty and the bar is only placed; the card reaches both through these
    // pointers.
    card->m_Status = AddLabel(sky, "Status", Middle(0, -150, 900, 110), {}, c_HEADING);
    card->m_Progress = AddBar(sky, "Progress", Middle(0, -270, 760, 64), eHue::Yellow);
    AddLabel(sky, "Note", Middle(0, -380, 860, 70), "A stand-in for a real advertisement.", c_BODY.Tinted(c_WHITE));
    AddButton(sky, "Link Button", Middle(0, -540, 520, 140), {eHue::Violet, "TEST CLICK"})
        ->OnClick.Add(card, &TestAdCard::Click);
    AddIconButton(i_Root, "Close Button", TopRight(-90, -90, 130), eHue::Red, "icons/close")
        ->OnClick.Add(card, &TestAdCard::Close);
}

void buildBanner(SceneObject* i_Root)
{
    MakeCanvas(i_Root, order::c_BANNER);
    auto* banner = i_Root->Add<platform::TestBanner>();
    // The component gets the strip twice, as an image and as a rectangle; both belong to the same
    // object.
    Image* strip = banner->m_Background = AddImage(i_Root, "Strip", Band(Bottom, 0, 180), {});
    banner->m_Strip = strip->Rectangle();
    Image* face = AddImage(strip, "Face", Whole(12), HueSprite("button", eHue::Blue));
    AddCaption(face, "Caption", Band(Middle, 8, 96, 40), {"icons/video", "TEST BANNER", c_HEADING.Sized(64)});
    // The button sits on the strip itself, so the margin of 12 around the blue face takes clicks
    // too.
    strip->Owner()->Add<Button>()->OnClick.Add(banner, &platform::TestBanner::Click);
}

void buildDebugger(SceneObject* i_Root)
{
    MakeCanvas(i_Root, order::c_AD);
    auto* page = i_Root->Add<platform::MediationDebuggerPage>();
    AddDimmer(i_Root, "Dimmer");
    SceneObject* popup = AddPopup(i_Root, {.Title = "MEDIATION", .Size = {920, 820}, .Hue = eHue::Blue});
    page->m_Report = AddLabel(AddWell(popup, "Well", Inset(60, 80, 60, 150)), "Report", Whole(40), {}, c_BODY.Left());
    // The popup brings its own close button, so the page only adds a listener to it. The name must
    // match the one that AddPopup gives.
    popup->FindChild("Close Button")->Get<Button>()->OnClick.Add(page, &platform::MediationDebuggerPage::Close);
}

void buildPaymentSheet(SceneObject* i_Root)
{
    using platform::PaymentSheet;
    MakeCanvas(i_Root, order::c_PAYMENT);
    auto* sheet = i_Root->Add<PaymentSheet>();
    AddDimmer(i_Root, "Dimmer");
    // The tray is placed by its centre: 420 is half of its height of 840, which puts its lower
    // edge on the screen's. Change the two together.
    Image* tray = AddTray(i_Root, "Sheet", Bottom(0, 420, theme::c_CANVAS.x, 840));
    AddCaption(tray, "Heading", Band(Top, -100, 90, 60), {"icons/shop", "TEST STORE", c_LABEL.Tinted(theme::c_CYAN)});
    Image* item = AddWell(tray, "Item", Band(Top, -310, 270, 50));
    sheet->m_Title = AddLabel(item, "Title", TopLeft(360, -72, 640, 90), {}, c_HEADING.Sized(66).Left());
    sheet->m_Price = AddLabel(item, "Price", TopRight(-165, -72, 250, 90), {}, c_AMOUNT.Sized(72).Right());
    // The title and price are 90 high around -72, so they end 117 below the top of the well. The
    // description starts at 126, just under them.
    sheet->m_Description = AddLabel(item, "Description", Inset(40, 24, 40, 126), {}, c_BODY.Sized(44).Left());
    AddCaption(tray, "Note", Band(Top, -515, 64, 60), {"icons/shield", "No money is charged.", c_LABEL.Sized(48)});
    AddButton(tray, "Cancel Button", Bottom(-250, 160, 460, 150), {eHue::Violet, "CANCEL"})
        ->OnClick.Add(sheet, &PaymentSheet::Cancel);
    AddButton(tray, "Pay Button", Bottom(250, 160, 460, 150), {eHue::Green, "BUY"})
        ->OnClick.Add(sheet, &PaymentSheet::Buy);
}

}  // namespace

platform::TestAdTemplates TestAdLooks()
{
    // The order is what tells the looks apart. All three builders have the same signature, so a
    // swapped pair would still compile.
    return {{"Test Ad", buildCard}, {"Test Banner", buildBanner}, {"Mediation Debugger", buildDebugger}};
}

Template PaymentSheetTemplate()
{
    return {"Payment Sheet", buildPaymentSheet};
}

}  // namespace content
