/*
 * Follows analytics data from keys to what a service receives: names and details are translated
 * per service and partner, details become dictionaries, and design events join their parts into
 * one name. The tests count logged errors as well as results, since bad input is reported and
 * still yields a value. Counting goes on while log output is switched off.
 */
#include "services/analytics/modules/ModuleUtils.h"
#include "services/analytics/names/EventsNames.h"
#include "services/analytics/records/GAData.h"
#include "support/EngineTest.h"

using namespace MirvaneSDKSlim::Analytics;
using engine::eLogLevel;
using engine::Log;
using platform::Parameters;

namespace {

using TranslationTest = EngineTest;

TEST_F(TranslationTest, EachServiceTranslatesFromTheKeysNotFromTheServiceBefore)
{
    EventsNames names;
    names.m_EventsDict["key"] = {"Level Start!", {{eAnalyticsServices::AppMetrica, {"Own-Name"}}}};
    // A trap: "Level Start!" is normalised to "level_start", which is itself a key here.
    // Translating the result a second time would give "translated_twice".
    names.m_EventsDict["level_start"] = {"translated_twice"};
    // The most specific entry wins: for AppMetrica with Pelgra "cash" beats "bucks", while
    // GameAnalytics falls back to "dollars".
    names.m_EventsDict["USD"] = {"dollars",
                                 {{eAnalyticsServices::AppMetrica, {"bucks", {{ePartners::Pelgra, "cash"}}}}}};
    const DetailList& details = ModuleUtils::TupleToStringObjectPair(
        {{"key", "USD"}, {"k_Type_iAP_IsoCurrencyCode", "USD"}, {"Free", "As Is"}});
    const auto translate = [&](eAnalyticsServices i_Service) {
        std::string name = "key";
        ModuleUtils::ConvertEventData(name, details, names.ToTable(), i_Service, ePartners::Pelgra);
        return name + ModuleUtils::paramsToLog(details);
    };
    // The currency code keeps its value although "USD" has a translation, and a detail without an
    // entry passes through unchanged.
    EXPECT_EQ(translate(eAnalyticsServices::GameAnalytics),
              "level_start[ (level_start: dollars)  (k_Type_iAP_IsoCurrencyCode: USD)  (Free: As Is) ]");
    EXPECT_EQ(translate(eAnalyticsServices::AppMetrica),
              "own_name[ (own_name: cash)  (k_Type_iAP_IsoCurrencyCode: USD)  (Free: As Is) ]");
}

TEST_F(TranslationTest, EachDictionaryTakesItsOwnKindsAndANameOnlyOnce)
{
    Log::SetEnabled(false);
    const DetailList& details = ModuleUtils::TupleToStringObjectPair(
        {{"bool", true}, {"long", int64_t{5}}, {"int", 7}, {"text", ""}, {"none", {}}, {"int", 8}});
    EXPECT_EQ(ModuleUtils::StringObjectPairToDictionaryStringObject(details, true),
              (Parameters{{"bool", "True"}, {"long", "5"}, {"int", 7}, {"text", "empty"}, {"none", {}}}));
    EXPECT_EQ(ModuleUtils::StringObjectPairToDictionaryStringObject(details, false),
              (Parameters{{"bool", true}, {"long", int64_t{5}}, {"int", 7}, {"text", "empty"}, {"none", {}}}));
    EXPECT_EQ(ModuleUtils::StringObjectPairToDictionaryStringString(details),
              (platform::TextParameters{{"bool", "True"}, {"long", "5"}, {"int", "7"}, {"text", ""}, {"none", {}}}));
    // The second "int" is dropped in favour of the first, with one error for each of the three
    // conversions.
    EXPECT_EQ(Log::Count(eLogLevel::Error), 3);
}

TEST_F(TranslationTest, ADesignEventsNameSkipsMissingPartsAndMarksBlankOnes)
{
    Log::SetEnabled(false);
    // The nullopt part vanishes together with its colon, while the empty and the blank part each
    // become "null".
    EXPECT_EQ(GAData::CreatePooled({"a", std::nullopt, "", "   ", "7"})->Category(), "a:null:null:7");
    EXPECT_EQ(Log::Count(eLogLevel::Error), 0);
    EXPECT_EQ(GAData::CreatePooled({"1", "2", "3", "4", "5", "6"})->Category(), "1:2:3:4:5:6");
    EXPECT_EQ(GAData::CreatePooled({})->Category(), "");
    EXPECT_TRUE(GADataContainer::CreatePooled(nullptr)->Entries().empty());
    // Six parts, no parts and a null container account for the three errors, yet each call still
    // returns an object.
    EXPECT_EQ(Log::Count(eLogLevel::Error), 3);
}

}  // namespace
