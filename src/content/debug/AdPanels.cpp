/*
 * Builds two debug windows for advertisements, each opened from a button on the debug rail. The
 * first sends its commands straight to AdsDebugButtons and comes with dummy full-screen ads. The
 * second just lays out named buttons and status lines, and MediationTester is added to its root at
 * the end. The rows of a window are placed in the order of the calls, so moving a call moves its
 * row.
 */
#include "content/debug/AdPanels.h"

#include "content/debug/DebugWidgets.h"
#include "engine/base/Format.h"
#include "engine/ui/Canvas.h"
#include "framework/core/storage/RemoteSettingsManager.h"
#include "tools/debug/ads/AdsDebugButtons.h"
#include "tools/debug/ads/AdsScreensDummy.h"
#include "tools/debug/ads/MediationTester.h"

using namespace engine;
using sdk::AdsDebugButtons;

namespace content {
namespace {

using enum eHue;

// The game ships with banners off, and the ads manager would drop the panel's requests for one.
void addBannerSwitch(DebugWindow& io_Window)
{
    // Looks the setting up at each use instead of holding a pointer to it.
    const auto setting = [] { return &sdk::RemoteSettingsManager::Instance()->FirebaseRemoteConfig.IsBannerEnabled; };
    Button* button = io_Window.AddCommands({{"Allow Banners", {Yellow, "Allow Banners"}}});
    // Captures by value, since the button's handler keeps a copy of it and runs long after this
    // function has returned.
    const auto show = [=] { button->GetInChildren<Text>()->SetText(Format("Allow Banners: {0}", setting()->Value())); };
    button->OnClick.Add([=] {
        // Flips the switch by changing the setting's default value. The label is written again
        // afterwards, as nothing else here refreshes it.
        setting()->SetToDefaultValue(!setting()->Value(), false);
        show();
    });
    show();
}

void addAdCommands(DebugWindow& io_Window, AdsDebugButtons* i_Panel)
{
    io_Window.AddHeading("BANNER");
    addBannerSwitch(io_Window);
    io_Window.AddCommands({{"Show Banner", {Blue, "Show"}, {i_Panel, &AdsDebugButtons::TestShowBanner}},
                           {"Hide Banner", {Violet, "Hide"}, {i_Panel, &AdsDebugButtons::TestHideBanner}}});
    io_Window.AddCommands({{"Destroy Banner", {Violet, "Destroy"}, {i_Panel, &AdsDebugButtons::TestDestroyBanner}},
                           {"Fail Banner", {Red, "Fail"}, {i_Panel, &AdsDebugButtons::TestFailBanner}}});
    io_Window.AddHeading("INTERSTITIAL");
    io_Window.AddCommands({{"Show Interstitial", {Blue, "Show"}, {i_Panel, &AdsDebugButtons::TestShowInterstitial}},
                           {"Load Interstitial", {Violet, "Load"}, {i_Panel, &AdsDebugButtons::TestLoadInterstitial}},
                           {"Fail Interstitial", {Red, "Fail"}, {i_Panel, &AdsDebugButtons::TestFailInterstitial}}});
    io_Window.AddHeading("REWARDED VIDEO");
    io_Window.AddCommands({{"Show Video", {Blue, "Show"}, {i_Panel, &AdsDebugButtons::TestShowRewardVideo}},
                           {"Fail Video", {Red, "Fail"}, {i_Panel, &AdsDebugButtons::TestFailShowRewardVideo}}});
    io_Window.AddHeading("NETWORK");
    Button* dummy = io_Window.AddCommands({{"Dummy Ads", {Yellow, "Force Dummy Ads: {0}"}}});
    // The panel is given the label itself, whose text still has the {0} in it at this point.
    i_Panel->ForceDummyAds = dummy->GetInChildren<Text>();
    // A lambda is used because the method takes the label as an argument, unlike the commands that
    // are bound by a plain method pointer.
    dummy->OnClick.Add([i_Panel] { i_Panel->ToggleForceDummyAds(i_Panel->ForceDummyAds); });
    io_Window.AddCommands(
        {{"Debugger", {Violet, "Mediation Debugger"}, {i_Panel, &AdsDebugButtons::ShowMediationDebugPanel}}});
}

SceneObject* addDummyScreen(Node i_Parent, std::string i_Name, std::string_view i_Format)
{
    SceneObject* screen = AddNightSky(i_Parent, std::move(i_Name))->Owner();
    // The screen has a canvas of its own with the sorting order for ads, so its place among the
    // other canvases does not depend on its parent.
    screen->Add<Canvas>(eDrawSpace::Overlay, order::c_AD);
    // Starts hidden. In this file a screen is hidden again by its way-out buttons, while showing
    // it is left to AdsScreensDummy, which gets a reference to it.
    screen->SetActive(false);
    AddRibbon(screen, "Title", Middle(0, 620, 760, 176), "DUMMY AD", Orange);
    AddShowpiece(screen, "Picture", Middle(0, 200, 460), "icons/bug");
    AddLabel(screen, "Format", Middle(0, -160, 900, 110), i_Format, c_HEADING);
    return screen;
}

// Pressing the button hides the screen in any case. What the press means, such as a reward or a
// failure, is left to the owner of the returned button.
Button* addWayOut(SceneObject* i_Screen, std::string i_Name, float i_Y, const ButtonLook& i_Look)
{
    Button* button = AddButton(i_Screen, std::move(i_Name), Middle(0, i_Y, 560, 150), i_Look);
    button->OnClick.Add([i_Screen] { i_Screen->SetActive(false); });
    return button;
}

// The interstitial has one way out, the video two, so that both a finished and a failed video can
// be played through. Both buttons of the video hide the same screen.
void addDummyScreens(Node i_Canvas)
{
    auto* dummy = AddBox(i_Canvas, "Dummy Screens")->Add<sdk::AdsScreensDummy>();
    SceneObject* interstitial = addDummyScreen(dummy, "Dummy Interstitial", "Interstitial");
    dummy->InterstitialScreen = interstitial;
    dummy->InterstitialScreenCloseButton = addWayOut(interstitial, "Close Button", -360, {Green, "CLOSE"});

    SceneObject* video = addDummyScreen(dummy, "Dummy Video", "Rewarded video");
    dummy->RewardVideoScreen = video;
    dummy->RewardVideoScreenCloseButton = addWayOut(video, "Close Button", -360, {Green, "REWARD"});
    dummy->RewardVideoScreenFailButton = addWayOut(video, "Fail Button", -540, {Red, "FAIL"});
}

// i_Name goes to the label that shows the text, not to the well around it, which is called
// "Status" in both cases.
void addStatus(DebugWindow& io_Window, std::string i_Name)
{
    AddLabel(AddWell(io_Window.Panel(), "Status", io_Window.Next(150)), std::move(i_Name), Whole(16),
             "Waiting for the service", c_BODY.Sized(44));
}

}  // namespace

void BuildAdsTestPanel(SceneObject* i_Root)
{
    SceneObject* area = MakeDebugCanvas(i_Root);
    auto* panel = AddBox(i_Root, "Ads Panel")->Add<AdsDebugButtons>();
    DebugWindow window(panel, "ADS TEST", {panel, &AdsDebugButtons::Close});
    addAdCommands(window, panel);
    // The label shows the panel's starting click count, and a click goes to
    // TryOpenTestSuiteClicked rather than opening the window directly.
    AddRailButton(area, "Ads Button", eRailSlot::Ads, "icons/video", Format("ADS x{0}", panel->ClickCounterDefault))
        ->OnClick.Add(panel, &AdsDebugButtons::TryOpenTestSuiteClicked);
    // The dummy ads are put beside the panel and not below it, so closing the panel does not hide
    // an ad that is showing.
    addDummyScreens(i_Root);
}

void BuildMediationTester(SceneObject* i_Root)
{
    AddRailButton(MakeDebugCanvas(i_Root), "Toggle Button", eRailSlot::Mediation, "icons/shield", "UNITS");
    SceneObject* screen = AddBox(i_Root, "Screen");
    // Closing just deactivates the screen, so its widgets and their texts are kept for the next
    // opening.
    DebugWindow window(screen, "AD UNITS", [screen] { screen->SetActive(false); });
    window.AddCommands({{"ShowInterstitialButton", {Blue, "Show Interstitial"}}});
    addStatus(window, "InterstitialStatusText");
    window.AddCommands({{"ShowRewardedButton", {Blue, "Show Rewarded Ad"}}});
    addStatus(window, "RewardedStatusText");
    window.AddCommands({{"ShowBannerButton", {Blue, "Show Banner"}}});
    window.AddCommands({{"MediationDebuggerButton", {Violet, "Mediation Debugger"}}});
    // The tester is handed no widgets here, so keep the object names above as they are, and add it
    // after the widgets exist.
    i_Root->Add<MediationTester>();
}

}  // namespace content
