/*
 * Imitates an ad service on top of one LocalAdSource, shared by the fullscreen ads and the
 * banners. The source decides whether an ad can be had and sends the callbacks through its
 * LateAnswers queue, so callers hear back after their call has returned. Fullscreen ads go from
 * Load to Show, which opens a card whose actions become events; a shown banner loads and pays
 * again at each refresh. Loads fail until Initialize has been answered.
 */
#include "platform/ads/LocalAdMediation.h"

#include "engine/base/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "platform/device/Reachability.h"

using namespace engine;

namespace platform {
namespace {

constexpr float c_START_SECONDS = 0.2f;
constexpr float c_LOAD_SECONDS = 0.5f;
constexpr float c_POINTS_PER_INCH = 160;
constexpr float c_BANNER_POINTS = 90;

constexpr double c_BANNER_REVENUE = 0.0012;
constexpr double c_INTERSTITIAL_REVENUE = 0.008;
constexpr double c_REWARDED_REVENUE = 0.015;

constexpr int c_NETWORK_ERROR_BASE = 1000;

AdError errorOf(eAdErrorCode i_Code)
{
    // NoFill (1) gives the network code 1001, and Unspecified (-1) gives 999.
    return {i_Code, c_NETWORK_ERROR_BASE + static_cast<int>(i_Code)};
}

}  // namespace

std::optional<AdError> LocalAdSource::Shortage() const
{
    // The first reason found wins: before initialisation, an offline device still reports
    // NotReady. FailToDisplay is no shortage, as it only matters in LocalFullscreenAds::Show.
    if (!IsInitialized)
        return errorOf(eAdErrorCode::NotReady);
    if (!Services::Get<Reachability>().IsOnline())
        return errorOf(eAdErrorCode::NoNetwork);
    if (Supply == eAdSupply::NoFill)
        return errorOf(eAdErrorCode::NoFill);
    return std::nullopt;
}

void LocalAdSource::Load(AdCallbacks& io_Callbacks, const std::string& i_AdUnit, Action<> i_OnLoaded)
{
    // Shortage is asked when the answer is due, not when the load is requested. A load requested
    // just before Initialize can thus succeed, since 0.2 seconds pass before the 0.5 are over. The
    // callbacks are held by reference and must outlive the answer.
    const auto answer = [=, this, &io_Callbacks] {
        if (const auto error = Shortage())
            return io_Callbacks.OnLoadFailed(i_AdUnit, *error);
        // Comes before the event, so that a listener of OnLoaded that asks IsReady already finds
        // the ad unit.
        i_OnLoaded();
        io_Callbacks.OnLoaded(i_AdUnit);
    };
    Answers.Add(answer, c_LOAD_SECONDS);
}

void LocalAdSource::Pay(AdCallbacks& io_Callbacks, AdImpression i_Impression)
{
    // Counted at once, while OnRevenuePaid waits in the queue.
    ++ImpressionCount;
    i_Impression.NetworkName = "Test Network";
    i_Impression.NetworkPlacement = "test_" + i_Impression.Format;
    Answers.Add([i_Impression, &io_Callbacks] { io_Callbacks.OnRevenuePaid(i_Impression.AdUnitId, i_Impression); });
}

void LocalFullscreenAds::Load(const std::string& i_AdUnit)
{
    // A set holds each unit once, so two loads without a show between them still allow one show.
    m_Source.Load(*this, i_AdUnit, [=, this] { m_Loaded.insert(i_AdUnit); });
}

bool LocalFullscreenAds::IsReady(const std::string& i_AdUnit) const
{
    // A loaded ad stays in the set while there is a shortage, and is ready again when that ends.
    return m_Loaded.contains(i_AdUnit) && !m_Source.Shortage();
}

void LocalFullscreenAds::Show(const std::string& i_AdUnit, const std::string& i_Placement)
{
    // Must be read before the erase, which would make it false. The erase happens whatever the
    // outcome, so a failed show also uses up the ad and a new Load is needed.
    const bool isReady = IsReady(i_AdUnit);
    m_Loaded.erase(i_AdUnit);
    // The open card is shared by both formats, so a rewarded video cannot open over an
    // interstitial.
    const bool isScreenTaken = m_Source.OpenCard && m_Source.OpenCard->IsLive();
    if (!isReady || isScreenTaken || m_Source.Supply == eAdSupply::FailToDisplay) {
        const AdError error = errorOf(isReady ? eAdErrorCode::DisplayFailed : eAdErrorCode::NotReady);
        return m_Source.Answers.Add([=, this] { OnDisplayFailed(i_AdUnit, error); });
    }
    openCard(i_AdUnit);
    m_Source.Pay(*this, {.AdUnitId = i_AdUnit,
                         .Format = m_IsRewarded ? "rewarded" : "interstitial",
                         .Placement = i_Placement,
                         .Revenue = m_IsRewarded ? c_REWARDED_REVENUE : c_INTERSTITIAL_REVENUE});
}

void LocalFullscreenAds::openCard(const std::string& i_AdUnit)
{
    // Makes an action that queues the event when the card calls it, rather than raising it inside
    // the card's own call. The ad unit is copied; the event is a member of this object and is held
    // by reference.
    const auto reportOn = [this, i_AdUnit](const Event<const std::string&>& i_Event) {
        return [this, i_AdUnit, &i_Event] { m_Source.Answers.Add([i_AdUnit, &i_Event] { i_Event(i_AdUnit); }); };
    };
    TestAdCard* card = m_Source.Templates.Card.Instantiate(Scenes::PersistentRoot())->Get<TestAdCard>();
    m_Source.OpenCard = card;
    card->OnClicked = reportOn(OnClicked);
    card->OnClosed = reportOn(OnHidden);
    if (m_IsRewarded)
        card->OnFinished = reportOn(OnRewardReceived);
    card->Begin(m_IsRewarded);
    // Called on the spot, which queues OnDisplayed ahead of the payment that Show adds next.
    reportOn(OnDisplayed)();
}

void LocalBannerAds::Create(const std::string& i_AdUnit, eBannerPosition i_Position)
{
    // Indexing adds a missing entry, so placement and refresh time may be set before Create. The
    // view, not the entry, tells whether the banner exists; a second Create changes nothing, not
    // even the position.
    Banner& banner = m_Banners[i_AdUnit];
    if (banner.View)
        return;
    banner.Position = i_Position;
    // Starts inactive because Show returns early for a view that is live.
    banner.View = m_Source.Templates.Banner.InstantiateInactive(Scenes::PersistentRoot())->Get<TestBanner>();
    banner.View->SetLook(i_Position, c_WHITE);
    banner.View->OnClicked = [=, this] { m_Source.Answers.Add([=, this] { OnClicked(i_AdUnit); }); };
}

void LocalBannerAds::Destroy(const std::string& i_AdUnit)
{
    if (TestBanner* view = m_Banners[i_AdUnit].View)
        view->Owner()->Destroy();
    // The settings go too: a banner created again starts with no placement and 30 seconds between
    // refreshes.
    m_Banners.erase(i_AdUnit);
}

void LocalBannerAds::Show(const std::string& i_AdUnit)
{
    const Banner& banner = m_Banners[i_AdUnit];
    if (!banner.View || banner.View->IsLive())
        return;
    banner.View->Owner()->SetActive(true);
    // The delay of 0 asks for the first ad without waiting for a full interval. The interval is
    // handed over here, while SetExtraParameter only changes the stored number.
    banner.View->CallRepeating("refresh", 0, banner.RefreshSeconds, [=, this] { refresh(i_AdUnit); });
}

void LocalBannerAds::Hide(const std::string& i_AdUnit)
{
    if (TestBanner* view = m_Banners[i_AdUnit].View) {
        view->CancelCalls();
        view->Owner()->SetActive(false);
    }
}

void LocalBannerAds::SetExtraParameter(const std::string& i_AdUnit, eParameterScope, const std::string& i_Key,
                                       const std::string& i_Value)
{
    // Text that is no number counts as 0, which the check below rejects, so the earlier interval
    // stays. The scope makes no difference here.
    const int64_t seconds = ParseInteger(i_Value).value_or(0);
    if (i_Key == "ad_refresh_seconds" && seconds > 0)
        m_Banners[i_AdUnit].RefreshSeconds = static_cast<float>(seconds);
}

void LocalBannerAds::SetBackgroundColor(const std::string& i_AdUnit, Color i_Color)
{
    // Unlike the placement, a colour set before Create is not kept.
    if (const Banner& banner = m_Banners[i_AdUnit]; banner.View)
        banner.View->SetLook(banner.Position, i_Color);
}

void LocalBannerAds::SetPlacement(const std::string& i_AdUnit, const std::string& i_Placement)
{
    m_Banners[i_AdUnit].Placement = i_Placement;
}

void LocalBannerAds::refresh(const std::string& i_AdUnit)
{
    // Built before the load is answered, so a placement changed meanwhile counts from the next
    // refresh.
    const AdImpression impression{.AdUnitId = i_AdUnit,
                                  .Format = "banner",
                                  .Placement = m_Banners[i_AdUnit].Placement,
                                  .Revenue = c_BANNER_REVENUE};
    m_Source.Load(*this, i_AdUnit, [=, this] { m_Source.Pay(*this, impression); });
}

void LocalAdMediation::Initialize()
{
    const auto answer = [this] {
        m_Source.IsInitialized = true;
        OnInitialized();
    };
    // Without a key nothing is queued, and loads go on failing with NotReady.
    if (m_HasKey)
        m_Source.Answers.Add(answer, c_START_SECONDS);
}

void LocalAdMediation::ShowDebugger()
{
    if (m_Debugger)
        return;
    m_Debugger = m_Source.Templates.Debugger.Instantiate(Scenes::PersistentRoot())->Get<MediationDebuggerPage>();
    m_Debugger->Describe = [this] { return Describe(); };
}

float LocalAdMediation::AdaptiveBannerHeight() const
{
    return c_BANNER_POINTS;
}

float LocalAdMediation::ScreenDensity() const
{
    // A screen of 320 dots an inch has 2 pixels a point, which makes a banner of 90 points 180
    // pixels high.
    return Screen::Dpi() / c_POINTS_PER_INCH;
}

std::string LocalAdMediation::Describe() const
{
    // FailToDisplay still reads "Test Network", because Shortage does not report it.
    const auto shortage = m_Source.Shortage();
    return Format("Key set: {0}\nInitialised: {1}\nUser consent: {2}\nDo not sell: {3}\nSupply: {4}\n"
                  "Interstitials loaded: {5}\nRewarded videos loaded: {6}\nImpressions: {7}",
                  m_HasKey, m_Source.IsInitialized, m_HasConsent, m_IsDoNotSell,
                  shortage ? EnumName(shortage->Code) : "Test Network", m_Interstitials.LoadedCount(),
                  m_RewardedVideos.LoadedCount(), m_Source.ImpressionCount);
}

}  // namespace platform
