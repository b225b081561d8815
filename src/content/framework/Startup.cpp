/*
 * Builds what the player sees before play: the loading scene, the splash and the consent window.
 * The loading scene hands its slider and the next scene's name to the Loader, and LoadingFill
 * turns the slider's value into a bar that moves smoothly. The splash is only set up here, and
 * SplashScreenManager runs it. The consent window is given out as a template, with its two buttons
 * bound to the window's component.
 */
#include "content/framework/Startup.h"

#include "content/kit/Kit.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "framework/core/startup/Loader.h"
#include "framework/core/startup/SplashScreenManager.h"
#include "platform/consent/LocalConsent.h"

namespace content {

using namespace engine;

namespace {

// Used both as the loader's delay and as the time the bar takes to fill, so the two stay in step.
constexpr float c_LOADING_PAUSE = 1.2f;

/// The game scene is ready within a few frames, and the loader then leaves its slider nearly empty for the whole pause.
/// This fills the bar over that pause, and never shows less than the slider.
class LoadingFill final : public Component {
public:
    explicit LoadingFill(Slider* i_Slider) : m_Slider(i_Slider) {}

private:
    void FrameHook() override
    {
        auto* fill = Get<Image>();
        // Adds to the last fill, so the bar never moves back. With the fill at 0.25, the slider at
        // 0.1 and a frame of 0.06 s, it goes to 0.25 + 0.05 = 0.3. If the slider jumps ahead, the
        // bar jumps with it and goes on from there.
        fill->SetFillAmount(std::max(m_Slider->Value(), fill->FillAmount() + Time::Delta() / c_LOADING_PAUSE));
    }

    Ref<Slider> m_Slider;
};

Slider* addLoadingBar(Node i_Parent, const Box& i_Box)
{
    Image* fill = AddBar(i_Parent, "Loading Bar", i_Box, eHue::Pink);
    // The slider only carries the loader's progress. It is given no image here; LoadingFill reads
    // its value and draws it.
    auto* slider = fill->Owner()->Parent()->Add<Slider>();
    slider->SetInteractable(false);
    fill->Owner()->Add<LoadingFill>(slider);
    return slider;
}

void addCabinets(Node i_Parent, const Box& i_Box)
{
    constexpr int c_COUNT = 6;
    // The negative gap makes neighbours overlap a little: six of 160 less five times 14 is 890,
    // which fits the row's 900.
    SceneObject* row = AddRow(i_Parent, "Cabinets", i_Box, -14);
    for (int i = 0; i < c_COUNT; ++i) {
        SceneObject* spot = AddBox(row, "Spot", Cell(160, 160));
        // Icons run from machine0 to machine5, each popping in 0.07 s after the one before, the
        // last at 0.35 s. A higher count needs more icons of that name.
        PopIn(AddIcon(spot, "Cabinet", Whole(), "icons/machine" + std::to_string(i)), 0.07f * static_cast<float>(i));
    }
}

void buildConsentWindow(SceneObject* i_Root)
{
    auto* window = i_Root->Add<platform::ConsentWindow>();
    MakeCanvas(i_Root, order::c_CONSENT);
    AddDimmer(i_Root, "Dimmer");
    SceneObject* popup = AddPopup(i_Root, {.Title = "YOUR PRIVACY", .Size = {900, 1160}, .CloseName = ""});
    AddShowpiece(popup, "Shield", Top(0, -300, 260), "icons/shield");
    AddLabel(popup, "Question", Band(Top, -600, 280, 90),
             "May Velvet Comet use data about how you play to choose ads and to improve the game? "
             "You can play either way.",
             c_BODY);
    AddButton(popup, "Accept Button", Bottom(0, 310, 600, 150), {eHue::Green, "ACCEPT"})
        ->Setup({window, &platform::ConsentWindow::Accept});
    AddButton(popup, "Decline Button", Bottom(0, 148, 600, 150), {eHue::Violet, "DECLINE"})
        ->Setup({window, &platform::ConsentWindow::Decline});
}

}  // namespace

void BuildLoadingScene(SceneObject* i_Root, std::string i_NextScene)
{
    SceneObject* canvas = AddCanvas(i_Root, "Loading", order::c_SCREENS);
    AddNightSky(canvas, "Sky");
    AddRays(canvas, Middle(0, 380, 1900), theme::c_VIOLET);
    Bob(PopIn(AddIcon(canvas, "Logo", Middle(0, 420, 980, 784), "logos/velvet_comet")));
    AddLabel(canvas, "Tagline", Middle(0, -30, 900, 90), "IDLE ARCADE", c_HEADING.Tinted(theme::c_YELLOW));
    addCabinets(canvas, Middle(0, -264, 900, 160));
    AddLabel(canvas, "Status", Middle(0, -470, 600, 70), "LOADING...");

    auto* loader = canvas->Add<Loader>();
    loader->SceneName = std::move(i_NextScene);
    loader->Slider = addLoadingBar(canvas, Middle(0, -378, 900, 76));
    loader->DelayToSwitchScene = c_LOADING_PAUSE;
}

void BuildSplash(SceneObject* i_Parent)
{
    SceneObject* root = i_Parent->AddChild("SplashScreenManager");
    Image* background =
        AddImage(AddCanvas(root, "Splash", order::c_SPLASH), "SplashBackground", Whole(), "ui/backdrop");
    // Lets the backdrop take presses while it is shown, so they do not go through to what lies
    // below.
    background->SetAcceptsPointers(true);
    background->Owner()->SetActive(false);
    AddIcon(background, "SplashLogo", Middle(0, 60, 640, 520), "logos/studio");

    // Sits on the root, which stays active, while the background starts out inactive.
    auto* splash = root->Add<sdk::SplashScreenManager>();
    splash->ShowSplash = true;
    splash->LogoFadeDelay = 0.7f;
    splash->LogoFadeDuration = 0.3f;
    splash->BackgroundFadeDuration = 0.3f;
}

Template ConsentWindowTemplate()
{
    return {"Consent Window", buildConsentWindow};
}

}  // namespace content
