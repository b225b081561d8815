/*
 * Runs interstitials, rewarded videos, banners and the claim dial against the local ad service in
 * simulated time. Preferences act as the remote settings and are mostly set before the start; then
 * the tests wait for ads to load, request one, and close its card early or after the reward is
 * earned. Global events and callbacks append to strings or lists, so one comparison checks both
 * the number of outcomes and their order.
 */
#include "content/kit/Kit.h"
#include "content/monetisation/RewardScreens.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/storage/StorageManager.h"
#include "platform/ads/AdMediation.h"
#include "platform/ads/LocalAdMediation.h"
#include "services/monetisation/ads/AdsInterstitialPreview.h"
#include "services/monetisation/ads/AdsManager.h"
#include "services/monetisation/ads/BannerHelpManager.h"
#include "services/monetisation/networks/IronSourceMediation.h"
#include "services/monetisation/rewarded/Button_ClaimMoney_RV.h"
#include "support/FrameworkTest.h"

using namespace engine;
using namespace sdk;

namespace {

using Lines = std::vector<std::string>;
using enum InterstitialHandler::eInterstitialType;

class AdsTest : public FrameworkTest {
protected:
    AdsTest()
    {
        Prefs::SetString("FlushDeviceConfig", "1");
        Prefs::SetInt("IsInterstitialEnabled", 1);
        AdsManager::InterstitialEventsGlobal->OpenEvent.Add([this](PlacementName i_At) { m_Shown.push_back(i_At); });
    }

    // Leaves the service initialised with ads loaded, which takes more than 13 simulated seconds.
    // The preview is turned off so that interstitials open without a countdown.
    void StartAds(const std::function<void(const content::GameScene&)>& i_Add = [](const content::GameScene&) {})
    {
        Start(i_Add);
        Ads().ShowInterstitialPreview = false;
        Wait(18);
    }

    // A video closed after the default 0.1 seconds ends without a reward, one closed after 3.2
    // seconds with it. Without a card on screen nothing is closed and only the time passes.
    void CloseAd(float i_AfterSeconds = 0.1f)
    {
        Wait(i_AfterSeconds);
        if (auto* card = Scenes::Find<platform::TestAdCard>())
            card->Close();
        Wait(1);
    }

    /// For each level, "w" for a win or "l" for a loss; answers with the initial of each one's ad, or a dot.
    std::string Play(std::string_view i_Outcomes)
    {
        std::string ads;
        for (const char outcome : i_Outcomes) {
            m_Shown.clear();
            Ads().InterstitialHandler.TryShowInterstitial(outcome == 'w' ? on_win : on_lose, outcome == 'w');
            // The size of "on_" counts its terminator, so the index is 4 - 1 = 3: the "w" of
            // "on_win" or the "l" of "on_lose".
            ads += m_Shown.empty() ? '.' : m_Shown.front()[std::size("on_") - 1];
            CloseAd();
        }
        return ads;
    }

    static AdsManager& Ads() { return *AdsManager::Instance(); }
    static platform::LocalAdMediation& Service()
    {
        // Casting to a reference throws if another kind of service is registered, so a wrong setup
        // can't go unnoticed.
        return dynamic_cast<platform::LocalAdMediation&>(Services::Get<platform::AdMediation>());
    }

    Lines m_Shown;
};

TEST_F(AdsTest, ARequestHearsOnlyItsOwnEventsAndKeepsThePlacementBefore)
{
    InterstitialEvents global, holder;
    Lines heard;
    const auto note = [&](std::string i_Who) {
        return [&, i_Who](PlacementName i_At) { heard.push_back(i_Who + i_At); };
    };
    global.CloseEvent.Add(note("global "));
    holder.ResetCallbacks(global, {}, {}, note("first "), {}, "on_win");
    // A new request replaces the holder's own callbacks, and "None" leaves the placement at
    // "on_win".
    holder.ResetCallbacks(global, {}, {}, note("second "), {}, "None");
    // Added after the last reset, so the request does not hear it: the global handlers are taken
    // over at the reset.
    global.CloseEvent.Add(note("late "));
    holder.OnClosed();
    EXPECT_EQ(heard, (Lines{"global on_win", "second on_win"}));
    // A code that is not a number comes out as 0.
    EXPECT_EQ(IAdNetworkError("abc", "text").ToString(), "0 : text");
}

TEST_F(AdsTest, AVideoRequestAnswersByTheFirstGateThatIsShut)
{
    using enum eRewardVideoCallResult;
    const auto request = [] { return Ads().ShowRewardVideo(eRewardVideoPlacements::Debug); };
    Start();
    EXPECT_EQ(request(), AdsMediationNotInitialized);
    Wait(13);
    EXPECT_EQ(request(), RewardVideoIsNotAvailable);
    Wait(5);
    Prefs::SetInt("IsRewardVideosEnabled", 0);
    EXPECT_EQ(request(), RewardVideoIsDisabledByRemoteSettings);
    // Both switches are off now, and the answer shows that the one for all ads is checked first.
    Prefs::SetInt("IsAdsEnabled", 0);
    EXPECT_EQ(request(), AdsMediationIsDisabledByRemoteSettings);

    Prefs::Delete("IsAdsEnabled");
    Prefs::Delete("IsRewardVideosEnabled");
    // Having removed ads silences interstitials, but a video that the player asks for still runs.
    Prefs::SetInt("RemovedAds", 1);
    Ads().ShowInterstitial("debug");
    EXPECT_EQ(m_Shown, Lines{});
    EXPECT_EQ(request(), Success);
}

TEST_F(AdsTest, EachVideoEndsInExactlyOneOutcome)
{
    std::string outcomes;
    const auto request = [&] {
        Ads().ShowRewardVideo(
            eRewardVideoPlacements::Debug, [&] { outcomes += '+'; }, [&] { outcomes += '-'; });
    };
    StartAds();
    request();
    request();  // Turned away, and must not rob the first of its reward.
    CloseAd(3.2f);
    request();
    CloseAd();
    Service().SetSupply(platform::eAdSupply::FailToDisplay);
    request();
    Ads().IMediationNetwork->RewardVideo().SimulateFailedRewardVideoLoad();
    Wait(1);
    request();
    Wait(1);
    // The plus is the watched video; the request turned away beside it adds nothing. The early
    // close gives one minus, and the last two requests give one each, even with a simulated load
    // failure on top of the failed display.
    EXPECT_EQ(outcomes, "+---");

    const std::string revenue = ReadFile(m_Folder.Path() + "/analytics/AppsFlyer.jsonl").value_or("");
    EXPECT_NE(revenue.find(R"("country":"USA")"), std::string::npos) << revenue;
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverLaterUpToSixteenSeconds)
{
    std::vector<int> waits;
    double last = 0;
    Service().SetSupply(platform::eAdSupply::NoFill);
    Service().RewardedVideos().OnLoadFailed.Add([&](const std::string&, const platform::AdError&) {
        // Stores the time of this failure and yields that of the one before, so each entry is the
        // gap between two failures.
        waits.push_back(static_cast<int>(Time::Now() - std::exchange(last, Time::Now())));
    });
    StartAds();
    Wait(50);
    // The first entry is measured from zero and not from a failure, so it is left out. The other
    // gaps add up to 46 seconds, which the waits above must cover without reaching a sixth.
    EXPECT_EQ(std::vector(waits.begin() + 1, waits.end()), (std::vector{2, 4, 8, 16, 16}));
}

TEST_F(AdsTest, CountedInterstitialsWaitOutTheCooldownAndAMissingAd)
{
    Prefs::SetInt("InterstitialLevelCompleteCounter", 2);
    StartAds();
    // Only wins count: with the counter at 2, the ads come at the second and the fourth win, and
    // the losses between them change nothing.
    EXPECT_EQ(Play("wllwww"), "...w.w");

    StorageManager::Instance()->InterstitialCoolDownCounter = 100;
    EXPECT_EQ(Play("www"), "...");
    StorageManager::Instance()->InterstitialCoolDownCounter = 0;
    // The ad that fell due during the cooldown comes at the next level, even a lost one, and still
    // under "on_win". Counting then starts afresh, so the second win after it brings another.
    EXPECT_EQ(Play("lww"), "w.w");

    Service().SetSupply(platform::eAdSupply::NoFill);
    EXPECT_EQ(Play("ww"), "..");
    Service().SetSupply(platform::eAdSupply::Fill);
    // The ad missed for want of supply is made up for at the first win.
    EXPECT_EQ(Play("wwww"), "w..w");

    Prefs::SetInt("InterstitialMinLevel", 9);
    EXPECT_EQ(Play("ww"), "..");
}

TEST_F(AdsTest, ThePreviewShowsTheAdAsOneEndsAndThenCloses)
{
    StartAds();
    AdsInterstitialPreview& preview = *Ads().AdsInterstitialPreview;
    std::string seen;
    preview.OnStep.Add([&] { seen += preview.CountText->GetText(); });
    // What shows, in order: the numbers, "!" for the ad and "x" for the close.
    const std::tuple<int, bool, std::string> k_Cases[] = {{3, true, "321!0x"}, {0, true, "0x"}, {3, false, "!x"}};
    for (const auto& [steps, isEnabled, expected] : k_Cases) {
        preview.StepCount = steps;
        preview.IsEnabled = isEnabled;
        seen.clear();
        preview.Show([&] { seen += '!'; }, [&] { seen += 'x'; });
        // Half a second for each number including the zero, plus a margin: 3 steps take 2.1
        // seconds.
        Wait(0.5f * static_cast<float>(steps + 1) + 0.1f);
        EXPECT_EQ(seen, expected) << steps << isEnabled;
        EXPECT_FALSE(preview.Root->IsActive());
    }
}

TEST_F(AdsTest, ALevelWithAWatchedVideoIsNotFollowedByAnInterstitial)
{
    const auto winAndReload = [this] {
        GameManager::Instance()->LevelCompleted();
        GameManager::Instance()->LoadLevel();
        CloseAd();
    };
    // Makes an ad due at each win, so its absence after the first can only come from the watched
    // video.
    Prefs::SetInt("InterstitialLevelCompleteCounter", 1);
    StartAds();
    Ads().ShowRewardVideo_Debug();
    CloseAd(3.2f);
    winAndReload();
    EXPECT_EQ(m_Shown, Lines{});
    winAndReload();
    EXPECT_EQ(m_Shown, Lines{"on_win"});
}

TEST_F(AdsTest, TheAdAtLaunchComesOnceAndIsCounted)
{
    Prefs::SetInt("InterstitalSessionStartEnabled", 1);
    Start();
    CloseAd(5);
    // Gives a second launch ad ample time to appear, which it must not.
    Wait(20);
    EXPECT_EQ(m_Shown, Lines{"on_launch"});
    EXPECT_EQ(Prefs::GetInt("TotalInterstitialsWatched"), 1);
}

TEST_F(AdsTest, TheSecondNetworkSimulatesWithoutARequest)
{
    Lines heard;
    AdsManager::RewardVideoEventsGlobal->FailEvent.Add(
        [&](PlacementName, const IAdNetworkError& i_Error) { heard.push_back(i_Error.ToString()); });
    AdsManager::RewardVideoEventsGlobal->CloseEvent.Add(
        [&](PlacementName, bool i_IsRewarded) { heard.emplace_back(i_IsRewarded ? "rewarded" : "closed"); });
    Start();
    auto* unit = SceneObject::Create("Unit")->Add<IronSourceRewardVideo>();
    unit->SimulateShownSuccessAndClose();
    Wait(0.2f);
    unit->SimulateFailedRewardVideoLoad();
    Wait(0.2f);
    // A simulated load failure raises the failure first and then a close without reward.
    EXPECT_EQ(heard, (Lines{"rewarded", "100 : Dummy Description", "closed"}));
}

TEST_F(AdsTest, TheBannersHeightFollowsTheScreen)
{
    // Height is judged in units of 1/160 inch: up to 400 gives a banner of 32, up to 720 one of
    // 50, beyond that 90. At 200 dpi, 800 pixels are 640 units, so 50 * 1.25 = 62.5 is cut to 62.
    // A dpi of zero gives zero.
    const std::tuple<float, int, float> k_Cases[] = {{320, 1280, 100}, {160, 400, 32}, {160, 401, 50},
                                                     {160, 721, 90},   {200, 800, 62}, {0, 800, 0}};
    for (const auto& [dpi, height, pixels] : k_Cases) {
        Screen::SetSize({300, height});
        Screen::SetDpi(dpi);
        EXPECT_EQ(BannerHeightInPixels(), pixels) << dpi << " dpi, " << height;
    }
}

TEST_F(AdsTest, TheDialPaysWhatItShowedAtThePressAndSwingsAgainAfterAnEarlyClose)
{
    Button_ClaimMoney_RV_2* dial = nullptr;
    Prefs::SetInt("Cash", 0);
    StartAds([&](const content::GameScene& i_Scene) {
        dial = content::AddClaimDial(i_Scene.Screens, content::Cell(640, 560), eCollectableType::Cash);
    });
    std::string calls;
    dial->Set(
        10, {}, [&] { calls += "success "; }, [&] { calls += "failed "; }, [&] { calls += "landed"; });
    // Lets the dial swing until it shows the amount, then presses. The limit of 600 frames, ten
    // seconds, keeps an amount that never shows from hanging the test.
    const auto pressAt = [&](int i_Amount) {
        for (int frame = 0; frame < 600 && dial->MoneyToReceivedRV() != i_Amount; ++frame)
            Frames(1);
        dial->GetInChildren<ExtendedButton_RV>()->OnClick();
    };
    pressAt(30);
    CloseAd();
    // Can only reach 50 if the dial swings again after the failed video.
    pressAt(50);
    CloseAd(3.2f);
    Wait(4);
    // The balance began at zero, so 50 means that the abandoned 30 was not paid.
    EXPECT_EQ(Prefs::GetInt("Cash"), 50);
    EXPECT_EQ(calls, "failed success landed");
    EXPECT_FALSE(dial->GetInChildren<ExtendedButton_RV>()->Interactable());
}

}  // namespace
