/*
 * Drives the analytics manager through the game's own events and reads back what each service was
 * told. The services are local ones that write their calls to a file each in a temporary folder,
 * and calls() returns the part added since the last look. A test usually creates the manager, runs
 * past the launch with skipStart, raises events and compares the new calls. Looking uses the calls
 * up, so the order of the looks matters. Events sent before a service is ready are covered as
 * well, along with disabled keys and services that fail to start.
 */
#include "services/analytics/AnalyticsManager.h"
#include "content/analytics/Analytics.h"
#include "engine/base/Files.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/flow/LevelData.h"
#include "framework/core/storage/StorageManager.h"
#include "platform/LocalServices.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/device/LocalDevice.h"
#include "services/analytics/FPSManager.h"
#include "services/analytics/modules/Module_AppMetrica.h"
#include "services/analytics/modules/Module_GameAnalytics.h"
#include "services/monetisation/ads/AdsManagerBase.h"
#include "services/monetisation/purchases/iAPManagerBase.h"
#include "services/monetisation/rate_us/RateUsPopUp.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sstream>

using namespace engine;
using namespace sdk;
using namespace sdk::Analytics;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using eFault = platform::LocalSessionAnalytics::eFault;

namespace {

class AnalyticsManagerTest : public EngineTest {
protected:
    AnalyticsManagerTest()
    {
        // The folder is set before the services are provided, as the files they write are looked
        // for there.
        DataFolder::SetPath(m_Folder.Path());
        platform::ProvideLocalServices();
        Log::SetEnabled(false);
    }

    /// Builds analytics as the game does, changed by the test before it wakes.
    void create(const std::function<void(AnalyticsManager&)>& i_Author = [](AnalyticsManager&) {})
    {
        // The manager is fetched from the tree just built and handed to the test's function at
        // once, because its settings must be in place by the time it wakes.
        Build([&](SceneObject* i_Root) {
            content::BuildAnalytics(i_Root);
            i_Root->GetInChildren<FPSManager>()->SetEnabled(false);  // It would summon a game manager.
            i_Author(*(m_Manager = i_Root->GetInChildren<AnalyticsManager>()));
        });
    }

    // Goes past the launch event, which follows Initialize by about two seconds. Looking at the
    // three services here throws their first calls away, so that a test sees only what it causes
    // itself.
    void skipStart()
    {
        Frames(1);
        m_Manager->Initialize();
        Wait(2.1f);
        for (const char* service : {"GameAnalytics", "AppMetrica", "AppsFlyer"})
            calls(service);
    }

    /// The calls since the last look, each as its kind, then any status, name and parameters.
    std::vector<std::string> calls(const std::string& i_Service)
    {
        // A missing file means that the service has not been called yet, which gives an empty
        // list.
        const std::string file = ReadFile(m_Folder.Path() + "/analytics/" + i_Service + ".jsonl").value_or("");
        // Remembers the file's size as the place to go on from. The first look starts at 0; if the
        // file has 120 bytes then, the next look starts at byte 120. This works because the file
        // only grows between looks.
        std::istringstream lines(file.substr(std::exchange(m_Seen[i_Service], file.size())));
        std::vector<std::string> calls;
        for (std::string line; std::getline(lines, line);) {
            const Json call = Json::Parse(line);
            calls.push_back(call["call"].AsText());
            // Parts that are absent are skipped, text goes in bare and anything else as JSON,
            // which gives lines such as "design early:a:b" or "event plain {}".
            for (const char* key : {"status", "name", "parameters"})
                if (const Json* value = call.Find(key))
                    calls.back() += " " + (value->IsText() ? value->AsText() : value->Dump());
        }
        return calls;
    }

    // The loop of 0 and the progress of 120 are chosen to be changed on the way: they must be
    // reported as loop 1 and progress 100.
    static LevelData level()
    {
        return {.m_LevelName = "Level 03",
                .m_LevelNumber = 3,
                .m_LevelLoop = 0,
                .m_LevelDuration = 42,
                .m_LevelProgress = 120,
                .m_LevelCount = 9};
    }

    // The cast to a reference throws if another kind of service is provided, so a test cannot go
    // on with the wrong one.
    static platform::LocalSessionAnalytics& sessionService()
    {
        return dynamic_cast<platform::LocalSessionAnalytics&>(Services::Get<platform::SessionAnalytics>());
    }

    TempFolder m_Folder;
    AnalyticsManager* m_Manager = nullptr;
    std::map<std::string, std::size_t> m_Seen;
};

TEST_F(AnalyticsManagerTest, TwoServicesStartAtCreationAndTheLaunchFollowsConsent)
{
    create();
    Wait(3);
    // Creation alone starts these two, and even three seconds later no launch event may be sent.
    // AppsFlyer has to wait for Initialize.
    EXPECT_THAT(calls("GameAnalytics"), ElementsAre("initialize"));
    EXPECT_THAT(calls("AppMetrica"), ElementsAre("activate", "request_device_id"));
    EXPECT_THAT(calls("AppsFlyer"), IsEmpty());

    m_Manager->Initialize();
    // 1.9 seconds is just short of the launch event and 2.1 just past it, which pins the delay
    // from both sides.
    Wait(1.9f);
    EXPECT_THAT(calls("GameAnalytics"), IsEmpty());
    Wait(0.2f);
    const std::string details =
        R"({"launch_count":1,"HighScoreLevel":1,"TotalAttempts":0,"TotalVideosWatched":0,"FacebookAppIds":"empty"})";
    EXPECT_THAT(calls("GameAnalytics"), ElementsAre("design game_launch:1 " + details));
    EXPECT_THAT(calls("AppMetrica"), ElementsAre("resume", "event game_launch " + details, "flush"));
    EXPECT_THAT(calls("AppsFlyer"),
                ElementsAre("debug", "initialize", "observe_transactions", "start", "log didReceiveConversionData"));
    EXPECT_THAT(calls("Facebook"), IsEmpty());

    // A second Initialize must not start the service again.
    m_Manager->Initialize();
    EXPECT_THAT(calls("AppsFlyer"), IsEmpty());
}

TEST_F(AnalyticsManagerTest, ALevelsEndReachesEachServiceInItsOwnNamesAndTypes)
{
    create();
    skipStart();
    GameManagerBase::OnLevelCompletedEvent(level());
    // The services differ in how a false value is sent: GameAnalytics gets the text "False",
    // AppMetrica a JSON boolean. The rest of the details is the same for both.
    const auto details = [](const std::string& i_False) {
        return R"({"level_number":3,"level_name":"Level 03","level_count":9,"level_difficulty":"normal",)"
               R"("level_loop":1,"level_random":)" +
               i_False +
               R"(,"level_type":"normal","game_mode":"normal",)"
               R"("level_result":"win","level_time":42,"level_progress":100,"level_continue":0})";
    };
    EXPECT_THAT(calls("GameAnalytics"),
                ElementsAre("design level_complete:3 " + details(R"("False")"), "progression Complete 03"));
    EXPECT_THAT(calls("AppMetrica"), ElementsAre("event level_finish " + details("false"), "flush"));
    EXPECT_THAT(calls("AppsFlyer"), IsEmpty());

    // A stage left by closing the game is reported as a failed level, with the cause as the last
    // part of the event's name.
    GameManagerBase::OnGameAwakeAfterGameClosed(level());
    EXPECT_THAT(calls("GameAnalytics"),
                ElementsAre(AllOf(StartsWith("design level_fail:3:game_awake_after_game_closed "),
                                  testing::HasSubstr(R"("level_result":"game_closed")"))));
}

TEST_F(AnalyticsManagerTest, AdEventsCarryTheirPartsAndDetails)
{
    // With levels counted from zero, the current level 4 set below is reported as number 5.
    create([](AnalyticsManager& io_Manager) { io_Manager.m_IsCurrentLevelZeroBased = true; });
    skipStart();
    StorageManager::Instance()->SetCurrentLevel(4);
    dynamic_cast<platform::LocalReachability&>(Services::Get<platform::Reachability>()).SetOnline(false);
    // Builds the start of the expected call, and the match ignores what follows. The connection is
    // "false" since the device was put offline above.
    const auto sent = [](const std::string& i_Parts, const char* i_Kind, const char* i_Result, const char* i_Rest) {
        return StartsWith(fmt::format(
            R"(design {} {{"ad_type":"{}","ad_placement":"Here","ad_result":"{}","ad_connection":"false"{})", i_Parts,
            i_Kind, i_Result, i_Rest));
    };
    const IAdNetworkError error(7, "Broken");

    const InterstitialEvents& interstitial = AdsManagerBase::InterstitialEventsGlobal;
    interstitial.OpenEvent("Here");
    interstitial.ShownEvent(eVideoAdsSuccessResult::Clicked, "Here");
    interstitial.ShownFailEvent("Here", error);
    // A clicked ad still goes out as watched in the event's name, and only its result says
    // "clicked". A failure puts the error's description into the name here, where the rewarded ads
    // below use its code, 7.
    EXPECT_THAT(
        calls("GameAnalytics"),
        ElementsAre(sent("ads_started:interstitial:Here", "interstitial", "start", R"(,"level_number":5})"),
                    sent("ads_watched:interstitial:Here:watched", "interstitial", "clicked", R"(,"level_number":5})"),
                    sent("ads_watched:interstitial:Here:canceled:Broken", "interstitial", "canceled",
                         R"(,"ad_errcode":"7","ad_errdesc":"Broken","level_number":5})")));

    const RewardVideoEvents& rewarded = AdsManagerBase::RewardVideoEventsGlobal;
    rewarded.AvailabilityEvent("Here", eAdsAvailabilityResult::Waited);
    rewarded.SuccessEvent(eVideoAdsSuccessResult::Watched, "Here");
    // Closing after a finished video adds no event, as the success has been reported already.
    // Closing without one is reported as canceled, so five calls give four events.
    rewarded.CloseEvent("Here", true);
    rewarded.CloseEvent("Here", false);
    rewarded.FailEvent("Here", error);
    EXPECT_THAT(
        calls("GameAnalytics"),
        ElementsAre(
            sent("ads_availability:rewarded:Here:ads_availability_waited", "rewarded", "ads_availability_waited", "}"),
            sent("ads_watched:rewarded:Here:watched", "rewarded", "watched", R"(,"level_number":0,"level_name")"),
            sent("ads_watched:rewarded:Here:canceled", "rewarded", "canceled", R"(,"level_number":0,"level_name")"),
            sent("ads_watched:rewarded:Here:canceled:7", "rewarded", "canceled", R"(,"ad_errcode":"7")")));
}

TEST_F(AnalyticsManagerTest, PurchasesRatingsPausesAndFreeFormEvents)
{
    create();
    skipStart();
    // The price is 490 with two decimal places, which must reach AppsFlyer as "4.90".
    const iAPProduct product{.definition{.storeSpecificId = "velvet.comet.pack"},
                             .metadata{.isoCurrencyCode = "USD", .localizedPrice{490, 2}},
                             .InappType = eInappType::k_Pack};
    iAPManagerBase::OniAPPurchaseComplete(product);
    iAPManagerBase::OniAPPurchaseRestoreComplete(product);
    iAPManagerBase::OniAPPurchaseFailed(product, ePurchaseFailureReason::UserCancelled);
    iAPManagerBase::OniAPPurchaseRestoreFailed(product, ePurchaseFailureReason::Unknown);
    RateUsPopUp::OnRateUsEvent("won", "Yes", 4);
    RateUsPopUp::OnRateUsEvent("won", "No", 0);
    m_Runtime.SetPaused(true);
    // The empty pair in the middle must be dropped, the other two keep their order, and the
    // boolean arrives as the text "True".
    m_Manager->LogEvent("Open", "Store", std::nullopt, 0, {kvHelper::kv("b", true), kv(), kvHelper::kv("a", "text")});
    m_Manager->LogAppMetricaEvent("plain", {});

    // Of the four purchase events only the completed one is sent. The restored and the failed ones
    // must not count as revenue, and GameAnalytics gets no event for them either.
    EXPECT_THAT(
        calls("AppsFlyer"),
        ElementsAre(
            R"(event purchase {"revenue":"4.90","currency":"USD","content_id":"velvet.comet.pack","content_type":"pack"})"));
    EXPECT_THAT(
        calls("GameAnalytics"),
        ElementsAre(StartsWith("design iap:payment_succeed:velvet.comet.pack {"),
                    R"(design rate_us:rate_result:4 {"rate_show_reason":"won","rate_result":"4","rate_type":"rate"})",
                    R"(design rate_us:rate_result:0 {"rate_show_reason":"won","rate_result":"0","rate_type":"never"})",
                    R"(design on_application_pause:true {"status":"true"})",
                    R"(design Open:Store {"b":"True","a":"text"})"));
    // Just these two are looked for, as AppMetrica also receives the events checked above.
    EXPECT_THAT(calls("AppMetrica"), testing::IsSupersetOf({"pause", "event plain {}"}));
}

TEST_F(AnalyticsManagerTest, KeysAreDisabledForAllOrForOneModule)
{
    create([](AnalyticsManager& io_Manager) {
        // Events are disabled by the names of their keys and not by the names that are sent. This
        // list holds for all modules, the one below for GameAnalytics alone.
        io_Manager.m_GlobalDisabledEvents = {{"k_Name_Ads_Interstitial", "k_Name_App_Pause", "k_Name_Level_Failed"}};
        io_Manager.Get<Module_GameAnalytics>()->m_ModuleConfig.m_DisabledEvents = {{"k_Name_Level_Start"}};
    });
    skipStart();
    AdsManagerBase::InterstitialEventsGlobal->OpenEvent("Here");
    // Falls under the disabled key for failed levels, since that is how a closed game is reported.
    GameManagerBase::OnGameAwakeAfterGameClosed(level());
    GameManagerBase::OnLevelStartedEvent(level());
    m_Runtime.SetPaused(true);
    EXPECT_THAT(calls("GameAnalytics"), IsEmpty());
    // The started level is disabled only in the other module, so it must still arrive here, and as
    // the sole event.
    EXPECT_THAT(calls("AppMetrica"), ElementsAre(StartsWith("event level_start"), "flush"));
}

TEST_F(AnalyticsManagerTest, SwitchedOffItStartsAttributionAndSendsNothing)
{
    create([](AnalyticsManager& io_Manager) { io_Manager.m_AnalyticsEnabled = false; });
    m_Manager->Initialize();
    Wait(3);
    // Sent straight to the manager, to show that the switch also stops events which do not come
    // from the game.
    m_Manager->LogEvent("k_Name_iAP_PaymentSucceed", "a", "b", 0);
    EXPECT_THAT(calls("GameAnalytics"), IsEmpty());
    EXPECT_THAT(calls("AppMetrica"), IsEmpty());
    // Attribution still starts when analytics are off, but no event may follow it.
    EXPECT_THAT(calls("AppsFlyer"), AllOf(testing::Contains("start"), Not(testing::Contains(StartsWith("event")))));
}

TEST_F(AnalyticsManagerTest, WaitingEventsAreBoundedAndKeepTheirDetailsWhileThePoolRecycles)
{
    // The clock moves on by a whole pooling delay each time it is read, so that pooled objects
    // come due for reuse without any waiting.
    TimedPoolManager::SetClock([now = 0.f]() mutable { return now += TimedPoolManager::c_POOLING_DELAY; });
    create();
    // Throws away the calls made at creation, so that the next look shows only events.
    calls("AppMetrica");
    for (int i = 0; i < 150; ++i) {
        m_Manager->LogAppMetricaEvent("early", {{"number", i}});
        // Reclaiming after each event would hand its details to later ones if a waiting event did
        // not keep them for itself.
        TimedPoolManager::Reclaim();
    }
    EXPECT_THAT(calls("AppMetrica"), IsEmpty());

    Frames(1);
    const auto sent = calls("AppMetrica");
    // Each event is followed by a flush, hence two calls apiece, with the events at the even
    // places. Place 2 * i must carry the number i, so the first events are the ones kept, in
    // order, and later ones are dropped once the queue is full.
    ASSERT_EQ(sent.size(), 2 * Module_AppMetrica::c_MAX_WAITING_EVENTS);
    for (std::size_t i = 0; i < sent.size() / 2; ++i)
        ASSERT_EQ(sent[2 * i], fmt::format(R"(event early {{"number":{}}})", i));
}

TEST_F(AnalyticsManagerTest, AServiceThatFailsToStartGetsNothingAndLeavesTheOthersAlone)
{
    for (const eFault fault : {eFault::Activation, eFault::DeviceId}) {
        // Set before the manager is created, because the service is started at creation.
        sessionService().m_Fault = fault;
        create();
        // One event before the service could be ready and one after, so that neither the queue nor
        // the direct way may pass an event on to the failed service.
        m_Manager->LogEvent("early", "a", "b", 0);
        Frames(2);
        m_Manager->LogEvent("late", "a", "b", 0);
        EXPECT_THAT(calls("AppMetrica"), Not(testing::Contains(StartsWith("event"))));
        EXPECT_THAT(calls("GameAnalytics"), ElementsAre("initialize", "design early:a:b", "design late:a:b"));
        // The next round builds a new manager, and the old one would otherwise still be there to
        // send events too.
        m_Manager->Owner()->DestroyNow();
    }
}

TEST_F(AnalyticsManagerTest, ExceptionsAreForwardedOnceEnabledWhileReady)
{
    create();
    skipStart();
    // Both exceptions below are raised on purpose and have to be announced to the fixture.
    m_ExpectedExceptions = 2;
    const auto fail = [] { Guarded([] { throw std::runtime_error("failed"); }); };
    // The first exception falls while the manager is disabled and must not be forwarded. Enabling
    // it again must subscribe it once, so the second exception gives a single "error".
    m_Manager->SetEnabled(false);
    fail();
    m_Manager->SetEnabled(true);
    fail();
    EXPECT_THAT(calls("AppMetrica"), ElementsAre("error"));
}

}  // namespace
