/*
 * Plays one long scripted session and compares what three analytics services wrote to their files
 * with the full list of calls expected of each. A small reader turns the JSON records of a file
 * into one line per call, and the expected lists are put together from shared fragments in the
 * same form. The fragments begin with a space, so they can be joined straight onto a call's name.
 * The comparison covers order, names and value types, so a step added to the script that causes an
 * event also needs its entry at the right place in the lists.
 */
#include "driver/SceneQueries.h"
#include "engine/base/Files.h"
#include "support/Scenario.h"

#include <fmt/format.h>
#include <sstream>

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

/// One line for each call in a service's file: its kind, what it names, and its parameters in their order and types.
Calls callsOf(const std::string& i_Service)
{
    Calls calls;
    // A missing file reads as empty text and gives an empty list, so the comparison fails with the
    // expected calls printed rather than on a missing value.
    std::istringstream file(ReadFile(DataFolder::Path() + "/analytics/" + i_Service + ".jsonl").value_or(""));
    for (std::string line; std::getline(file, line);) {
        const Json record = Json::Parse(line);
        std::string& call = calls.emplace_back(record["call"].AsText());
        // The status goes before the name, whatever their order in the record: a progression with
        // status Start and name 02 becomes "progression Start 02". A record without these keys
        // adds nothing.
        for (const char* key : {"status", "name"})
            if (const Json* word = record.Find(key))
                call += " " + word->AsText();
        // Dump keeps the quotes around a text, so a number gives level_number=1 while a text gives
        // rate_result="0". A value that changes its type therefore fails the comparison even if it
        // looks the same.
        if (const Json* parameters = record.Find("parameters"))
            for (const Json& parameter : parameters->Members())
                call += " " + parameter.Key() + "=" + parameter.Dump();
    }
    return calls;
}

// The details that two services share. They differ in how they write a flag.

const std::string k_Launch =
    R"( launch_count=1 HighScoreLevel=1 TotalAttempts=0 TotalVideosWatched=0 FacebookAppIds="empty")";
const std::string k_Mode = R"( game_mode="normal")";
// The hundred seconds in the background do not count.
const std::string k_Win = R"( level_result="win" level_time=7 level_progress=100 level_continue=0)";
const std::string k_RateLater = R"( rate_show_reason="level_2" rate_result="0" rate_type="later")";

// The flag comes in as finished text, quotes included: the design events pass "False" as a quoted
// text, the session events a bare false.
std::string level(std::string_view i_False)
{
    return fmt::format(R"( level_number=2 level_name="Level 03" level_count=1 level_difficulty="normal" level_loop=1)"
                       R"( level_random={} level_type="normal")",
                       i_False);
}

std::string ad(std::string_view i_Type, std::string_view i_Placement, std::string_view i_Result)
{
    return fmt::format(R"( ad_type="{}" ad_placement="{}" ad_result="{}" ad_connection="true")", i_Type, i_Placement,
                       i_Result);
}

std::string interstitial(std::string_view i_Result)
{
    // This ad break comes before the second stage is loaded, so its level number is still 1 while
    // the stage's own events say 2.
    return ad("interstitial", "on_lose", i_Result) + " level_number=1";
}

std::string video(std::string_view i_Result)
{
    return ad("rewarded", "Level_Completed_Claim_RV", i_Result);
}

// The keys are arguments because the services name the same four values differently: the price is
// localized_price in the first list, price in the second and revenue in the third.
std::string purchase(const char* i_Price, const char* i_Currency, const char* i_Id, const char* i_Type)
{
    return fmt::format(R"( {}="0.99" {}="USD" {}="velvet.comet.ad.tickets.x10" {}="tickets")", i_Price, i_Currency,
                       i_Id, i_Type);
}

// These events carry their main values in the name as well, joined by colons, and then again among
// the parameters. The stage's start and end are also reported as separate progression calls. Only
// the last event of the rewarded video carries the stage's details after its own.
Calls designCalls()
{
    const std::string stage = level(R"("False")");
    return {
        "initialize",
        "design game_launch:1" + k_Launch,
        "design ads_availability:interstitial:on_lose:ads_availability_success" +
            interstitial("ads_availability_success"),
        "design ads_started:interstitial:on_lose" + interstitial("start"),
        "design ads_watched:interstitial:on_lose:watched" + interstitial("watched"),
        "design iap:payment_succeed:velvet.comet.ad.tickets.x10" +
            purchase("localized_price", "iso_currency_code", "store_specific_id", "inapp_type"),
        "design level_load:2" + stage + k_Mode,
        "design level_start:2" + stage + k_Mode,
        "progression Start 02",
        R"(design on_application_pause:true status="true")",
        R"(design on_application_pause:false status="false")",
        "design level_complete:2" + stage + k_Mode + k_Win,
        "progression Complete 02",
        "design rate_us:rate_result:0" + k_RateLater,
        "design ads_availability:rewarded:Level_Completed_Claim_RV:ads_availability_success" +
            video("ads_availability_success"),
        "design ads_started:rewarded:Level_Completed_Claim_RV" + video("start"),
        "design ads_watched:rewarded:Level_Completed_Claim_RV:watched" + video("watched") + stage,
    };
}

Calls sessionCalls()
{
    const std::string stage = level("false");
    Calls calls{"activate", "request_device_id", "resume"};
    // Each event is followed by a flush, so one report adds two entries: "event level_load ..."
    // and then "flush". Calls that are not events, such as pause and resume, are added without
    // one.
    const auto report = [&](const std::string& i_Event) { calls.insert(calls.end(), {"event " + i_Event, "flush"}); };
    report("game_launch" + k_Launch);
    report("ads_availability" + interstitial("ads_availability_success"));
    report("ads_started" + interstitial("start"));
    report("ads_watched" + interstitial("watched"));
    report("payment_succeed" + purchase("price", "currency", "inapp_id", "inapp_type"));
    report("level_load" + stage + k_Mode);
    report("level_start" + stage + k_Mode);
    // The order around the pause matters. The event that tells of it is sent and flushed before
    // the session is paused, and on the way back the event comes before the session resumes.
    report(R"(on_application_pause status="true")");
    calls.emplace_back("pause");
    report(R"(on_application_pause status="false")");
    calls.emplace_back("resume");
    // The same stage end that the design events call level_complete is named level_finish here.
    report("level_finish" + stage + k_Mode + k_Win);
    report("rate_us" + k_RateLater);
    report("ads_availability" + video("ads_availability_success"));
    report("ads_started" + video("start"));
    report("ads_watched" + video("watched") + stage);
    return calls;
}

// Besides its start-up calls this service hears only of conversion data, ad revenue and the
// purchase, so an event about levels, rating or ad availability that reached it would fail the
// comparison.
Calls attributionCalls()
{
    // The one argument fills each {0}: for "rewarded" the type is rewarded and the placement
    // test_rewarded.
    const auto revenue = [](const char* i_Format) {
        return fmt::format(R"(ad_revenue country="USA" network_name="Test Network" ad_unit="placeholder-{0}")"
                           R"( ad_type="{0}" placement="test_{0}")",
                           i_Format);
    };
    return {
        "start_ad_revenue",
        "debug",
        "initialize",
        "observe_transactions",
        "start",
        "log didReceiveConversionData",
        revenue("interstitial"),
        "event purchase" + purchase("revenue", "currency", "content_id", "content_type"),
        revenue("rewarded"),
    };
}

/// In debug mode, so that the level strip can end the stage at a known second.
class LongAnalytics : public Scenario {
protected:
    LongAnalytics() : Scenario(DebugRun()) {}
};

TEST_F(LongAnalytics, EachServiceHearsAWholePlayInOrderAndUnderItsOwnNames)
{
    Do("set IsFirstLaunch 0\nset UnlockedAmount 2\nset TutorialStep 4\nstart");
    // The ad break comes up in its own time. The limit of 600 seconds on the driver's clock ends
    // the loop if it never does, and the taps that follow then find no popup to close.
    while (!driver::RequireObject("Screen_AdBreak").IsActive() && m_Driver.Seconds() < 600)
        Do("wait 1");
    // The stage is played for 5.5 seconds before the pause and 2.5 after it, while the clock moves
    // on by 100 in between. If that time counted, level_time would be over 100 instead of the 7 in
    // the expected lists. Changing the waits between the start button and Commands/Complete can
    // change that 7.
    Do(R"(wait 1
          tap Popup/Close Button
          wait 3
          tap Test Ad/Close Button
          wait 1
          tap Shop Button/Button
          wait 0.6
          tap Tickets10/Buy Button
          wait 0.5
          tap Pay Button
          wait 0.5
          tap Safe Area/Close Button
          wait 0.5
          walk Machine 1/Unlocked Root/Pad
          wait 4
          tap Tap To Start Button
          wait 5.5
          pause
          clock 100
          resume
          tap Strip Button
          wait 2.5
          tap Commands/Complete
          wait 4
          tap Later Button
          wait 1
          tap Video Button
          wait 3.2
          tap Test Ad/Close Button
          wait 0.5)");

    EXPECT_EQ(callsOf("GameAnalytics"), designCalls());
    EXPECT_EQ(callsOf("AppMetrica"), sessionCalls());
    EXPECT_EQ(callsOf("AppsFlyer"), attributionCalls());
}

}  // namespace
