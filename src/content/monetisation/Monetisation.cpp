/*
 * Assembles the objects for ads, purchases and rating, and links them by events and handlers.
 * BuildMonetisationManagers makes the managers that need no scene. BuildMonetisation then sets the
 * ad defaults, adds the shop buttons, the promotion and the selling screens, and lastly two more
 * managers. It looks for the remote settings manager below the scene's managers, so that one must
 * be there before the call.
 */
#include "content/monetisation/Monetisation.h"

#include "content/GameScene.h"
#include "content/kit/Kit.h"
#include "content/monetisation/CrossPromotion.h"
#include "content/monetisation/RewardScreens.h"
#include "content/monetisation/StoreFront.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "framework/core/storage/RemoteSettingsManager.h"
#include "framework/core/utils/KeltoMainThreadDispatcher.h"
#include "platform/store/StoreListener.h"
#include "services/monetisation/ad_break/AdBreakController.h"
#include "services/monetisation/ads/AdsBannerBgPanel.h"
#include "services/monetisation/ads/AdsInterstitialPreview.h"
#include "services/monetisation/ads/AdsManager.h"
#include "services/monetisation/ads/AppsFlyerAdRevenueManager.h"
#include "services/monetisation/ads/BannerHelpManager.h"
#include "services/monetisation/networks/MAXMediation.h"
#include "services/monetisation/purchases/iAPManager.h"
#include "services/monetisation/rate_us/InteractionManager.h"
#include "services/monetisation/tickets/AdTicketsManager.h"

using namespace engine;

namespace content {
namespace {

/// Ads wait this long for the player to answer the consent window.
constexpr int c_CONSENT_TIMEOUT = 30;
/// No interstitial comes this soon after the launch or another ad.
constexpr int c_QUIET_SECONDS = 180;

sdk::AdsInterstitialPreview* addInterstitialPreview(Node i_Ads)
{
    auto* preview = AddCanvas(i_Ads, "Interstitial Preview", order::c_AD_PREVIEW)->Add<sdk::AdsInterstitialPreview>();
    // The component sits on the canvas and this child holds all that shows, so the overlay can be
    // hidden while the component stays active.
    Image* root = AddDimmer(preview, "Root");
    root->Owner()->SetActive(false);
    AddRays(root, Middle(0, 0, 900), theme::c_CYAN);
    AddCaption(root, "Heading", Middle(0, 340, 800, 130), {"icons/video", "AD STARTS IN", c_HEADING});
    SceneObject* disc = AddIcon(root, "Disc", Middle(0, 0, 380), HueSprite("round", eHue::Blue))->Owner();
    AddLabel(disc, "Count", Middle(0, 16, 300), "3", c_TITLE.Sized(240).Inked(HueInk(eHue::Blue)));
    // Each step throws the disc to 1.3 times its size and lets it settle to 1 in 0.3 seconds. The
    // count is a child of the disc and moves along. Unscaled time keeps this going while the
    // game's time stands still.
    preview->OnStep.Add(disc, [disc] { tween::Scale(disc, 1.f, 0.3f).From(1.3f).Ease(eEase::OutBack).Unscaled(); });
    return preview;
}

void addBannerBackground(Node i_Ads)
{
    SceneObject* canvas = i_Ads->AddChild("Banner Background");
    // One below the banner, which makes 69: over the ad preview at 60 and under the payment window
    // at 75.
    canvas->Add<Canvas>(eDrawSpace::Overlay, order::c_BANNER - 1);
    // The strip starts with no height. Its pivot on the lower edge makes any height it is given
    // later grow upwards from there.
    AddImage(canvas, "Image", Band(Bottom, 0, 0), {}, theme::c_NIGHT)->Rectangle()->SetPivot(anchor::c_BOTTOM);
    auto* panel = canvas->Add<sdk::AdsBannerBgPanel>();
    // The panel follows the banner by these two events alone, so the event object must exist by
    // now.
    sdk::AdsManager::BannerEventsGlobal->ShownEvent.Add(panel, &sdk::AdsBannerBgPanel::OnBannerShown);
    sdk::AdsManager::BannerEventsGlobal->HiddenEvent.Add(panel, &sdk::AdsBannerBgPanel::OnBannerHidden);
}

void addAds(Node i_Managers)
{
    SceneObject* root = i_Managers->AddChild("AdsManager");
    root->Add<sdk::KeltoMainThreadDispatcher>();
    root->Add<sdk::BannerHelpManager>();
    root->Add<AppsFlyerAdRevenueManager>();

    SceneObject* network = root->AddChild("Network");
    network->Add<sdk::MAXMediation>();
    network->AddChild("Banner")->Add<sdk::MAXBanner>();
    network->AddChild("Interstitial")->Add<sdk::MAXInterstitial>();
    network->AddChild("Reward Video")->Add<sdk::MAXRewardVideo>();

    // Added after the network's objects, so they already stand below the root when the manager
    // arrives.
    auto* ads = root->Add<sdk::AdsManager>();
    // The consent wait is set through the remote config timeout, so changing the constant changes
    // both.
    ads->RemoteConfigTimeoutSeconds = c_CONSENT_TIMEOUT;
    ads->AdsInterstitialPreview = addInterstitialPreview(root);
    addBannerBackground(root);
}

void addPurchases(Node i_Managers)
{
    auto* purchases = i_Managers->AddChild("iAPManager")->Add<sdk::iAPManager>();
    // The listener shares the manager's object, so the pointer in its two handlers does not
    // outlive what it points to.
    auto* listener = purchases->Owner()->Add<platform::StoreListener>();
    listener->m_OnPurchaseComplete = {purchases, &sdk::iAPManager::OnPurchaseComplete};
    listener->m_OnPurchaseFailed = {purchases, &sdk::iAPManager::OnPurchaseFailed};
}

// These are this game's defaults; a stored value still overrides them.
void setAdPolicy(sdk::FirebaseRemoteConfig& io_Settings)
{
    io_Settings.IsInterstitialEnabled.SetToDefaultValue(true, false);
    // Interstitials and reward videos get the same 180 seconds, so a change to the constant moves
    // both cool-downs.
    io_Settings.InterstitialCoolDown.SetToDefaultValue(c_QUIET_SECONDS, false);
    io_Settings.RewardVideoCoolDown.SetToDefaultValue(c_QUIET_SECONDS, false);
}

}  // namespace

void BuildMonetisationManagers(SceneObject* i_Managers)
{
    addAds(i_Managers);
    addPurchases(i_Managers);
    auto* interaction = i_Managers->AddChild("InteractionManager")->Add<sdk::InteractionManager>();
    interaction->RateUsPopup = AddRateUsPopUp(interaction);
    // The schema is read from the pop-up, so the line above has to come first.
    interaction->SelectedSchema = interaction->RateUsPopup->SelectedSchema;
}

void BuildMonetisation(const GameScene& i_Scene)
{
    // Set before the rest is built, so that nothing created below starts from other defaults.
    setAdPolicy(i_Scene.Managers->GetInChildren<sdk::RemoteSettingsManager>()->FirebaseRemoteConfig);
    SceneObject* shopButtons = AddSafeArea(AddCanvas(i_Scene.Hall, "Shop Buttons", order::c_SCREENS));
    // On a wide window the buttons then sit at its sides and not at those of the middle column.
    SpreadToSides(shopButtons);
    AddShopButtons(shopButtons);
    AddCrossPromotion(i_Scene.Root);
    AddStoreFront(i_Scene.Screens);
    AddTicketGiftScreen(i_Scene.Screens);
    AddAdBreakScreen(i_Scene.Screens);
    // These two come after the screens, which therefore exist by the time they start.
    i_Scene.Managers->AddChild("AdTicketsManager")->Add<AdTicketsManager>();
    i_Scene.Managers->AddChild("AdBreakController")->Add<AdBreakController>();
}

}  // namespace content
