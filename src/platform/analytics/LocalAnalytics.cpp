/*
 * Turns analytics calls into named log entries with JSON arguments. The toJson() overloads and
 * toObject() convert parameter lists for those entries. Requests that expect an answer also queue
 * a callback in m_Answers, and the fault switches of the classes choose between a good and a
 * failed one. LocalAttribution::Initialize() has to come before Start(), whose answer goes to the
 * listener stored there.
 */
#include "platform/analytics/LocalAnalytics.h"

#include "engine/base/Serialize.h"

namespace platform {
using engine::Json;

// Boost.Describe sees only the members listed here. Configuration's ApiKey is left out, so code
// that walks the described members cannot write the key to the log.
BOOST_DESCRIBE_ENUM(eProgressionStatus, Start, Complete, Fail)
BOOST_DESCRIBE_ENUM(eMediationNetwork, Max)
BOOST_DESCRIBE_ENUM(eAppStore, Google)
BOOST_DESCRIBE_STRUCT(DesignAnalytics::Settings, (),
                      (CustomDimensions01, CustomDimensions02, CustomDimensions03, UsesBuildNumber, SubmitsErrors,
                       SubmitsAverageFps, SubmitsCriticalFps, LogsInBuilds, LogsInEditor, MaxErrorCount))
BOOST_DESCRIBE_STRUCT(SessionAnalytics::Configuration, (),
                      (SessionTimeoutSeconds, Logs, HandlesFirstActivationAsUpdate, SendsStatistics, TracksRevenue))

namespace {

// A missing value becomes a default-made Json. Being no template, this overload wins over the
// generic one for std::monostate.
Json toJson(std::monostate)
{
    return {};
}

Json toJson(const auto& i_Value)
{
    return engine::ToJson(i_Value);
}

// Picks the overload by the type held: an int goes to the generic toJson(), std::monostate to its
// own. The generic one matches exactly, so no alternative is turned back into a ParameterValue and
// sent round again.
Json toJson(const ParameterValue& i_Value)
{
    return std::visit([](const auto& i_Alternative) { return toJson(i_Alternative); }, i_Value);
}

// Serves both Parameters and TextParameters, as Value is deduced from the list. An empty list
// gives an empty object.
template <class Value>
Json toObject(const OrderedDictionary<std::string, Value>& i_Parameters)
{
    Json object = Json::Object();
    for (const auto& [name, value] : i_Parameters)
        object.Set(name, toJson(value));
    return object;
}

}  // namespace

void LocalDesignAnalytics::Initialize()
{
    m_Log.Write("initialize", Json::Object({{"settings", engine::ToJson(m_Settings)}}));
}

void LocalDesignAnalytics::SendDesignEvent(const std::string& i_Name, float i_Value, const Parameters* i_CustomFields)
{
    Json arguments = Json::Object({{"name", i_Name}, {"value", i_Value}});
    // Null leaves the entry out, while an empty list writes an empty object, so the log tells the
    // two apart.
    if (i_CustomFields)
        arguments.Set("parameters", toObject(*i_CustomFields));
    m_Log.Write("design", arguments);
}

void LocalDesignAnalytics::SendProgressionEvent(eProgressionStatus i_Status, const std::string& i_Progression)
{
    m_Log.Write("progression", Json::Object({{"status", engine::EnumName(i_Status)}, {"name", i_Progression}}));
}

void LocalDesignAnalytics::SendException(const std::string& i_Message, const std::string& i_StackTrace)
{
    // With MaxErrorCount at 2, the first two errors are written and the third returns here.
    // Nothing lowers the count, so it spans the object's life.
    if (m_ErrorCount >= m_Settings.MaxErrorCount)
        return;
    ++m_ErrorCount;
    m_Log.Write("error", Json::Object({{"message", i_Message}, {"stack", i_StackTrace}}));
}

void LocalSessionAnalytics::Activate(const Configuration& i_Configuration)
{
    // The entry comes before the throw, so a failed activation shows in the log too.
    m_Log.Write("activate", Json::Object({{"settings", engine::ToJson(i_Configuration)}}));
    if (m_Fault == eFault::Activation)
        throw std::runtime_error("The service was told to fail");
}

void LocalSessionAnalytics::RequestDeviceId(engine::Action<std::optional<std::string>> i_OnAnswer)
{
    m_Log.Write("request_device_id");
    // m_Fault is read when the answer runs, not when it is asked for, so a change made in between
    // still counts.
    m_Answers.Add([this, i_OnAnswer] {
        i_OnAnswer(m_Fault == eFault::DeviceId ? std::nullopt : std::optional<std::string>("local"));
    });
}

void LocalSessionAnalytics::ReportEvent(const std::string& i_Name, const Parameters& i_Parameters)
{
    m_Log.Write("event", Json::Object({{"name", i_Name}, {"parameters", toObject(i_Parameters)}}));
}

void LocalSessionAnalytics::ReportError(const std::string& i_Condition, const std::string& i_StackTrace)
{
    m_Log.Write("error", Json::Object({{"message", i_Condition}, {"stack", i_StackTrace}}));
}

void LocalAttribution::SetDebug(bool i_IsOn)
{
    m_Log.Write("debug", Json::Object({{"on", i_IsOn}}));
}

void LocalAttribution::Initialize(const std::string&, const std::string& i_AppId, ConversionListener i_Listener)
{
    // Replaces any earlier listener. The developer key has no parameter name and stays out of the
    // log.
    m_Listener = std::move(i_Listener);
    m_Log.Write("initialize", Json::Object({{"app", i_AppId}}));
}

void LocalAttribution::Start()
{
    m_Log.Write("start");
    m_Answers.Add([this] {
        if (m_FailsConversion)
            m_Listener.OnConversionError("The service was told to fail");
        else
            m_Listener.OnConversionData(R"({"status":"Organic"})");
    });
}

void LocalAttribution::SendEvent(const std::string& i_Name, const TextParameters& i_Parameters)
{
    m_Log.Write("event", Json::Object({{"name", i_Name}, {"parameters", toObject(i_Parameters)}}));
}

void LocalAttribution::Log(const std::string& i_Topic, const std::string& i_Text)
{
    m_Log.Write("log", Json::Object({{"name", i_Topic}, {"text", i_Text}}));
}

void LocalAttribution::ObserveTransactions(PurchaseConnector i_Connector)
{
    m_Log.Write("observe_transactions", Json::Object({{"store", engine::EnumName(i_Connector.Store)},
                                                      {"sandbox", i_Connector.IsSandbox},
                                                      {"subscriptions", i_Connector.LogsSubscriptions},
                                                      {"purchases", i_Connector.LogsInAppPurchases}}));
}

void LocalAttribution::SetValidationSandbox(bool i_IsOn)
{
    m_Log.Write("validation_sandbox", Json::Object({{"on", i_IsOn}}));
}

void LocalAttribution::ValidateAndSendPurchase(const Purchase& i_Purchase, TextCallback i_OnAnswer)
{
    m_Log.Write("validate_purchase", Json::Object({{"price", i_Purchase.Price}, {"currency", i_Purchase.Currency}}));
    // Says valid whatever the purchase holds, and captures the callback alone.
    m_Answers.Add([i_OnAnswer] { i_OnAnswer(R"({"valid":true})"); });
}

void LocalAttribution::StartAdRevenue(const std::vector<std::string>& i_RevenueTypes)
{
    m_Log.Write("start_ad_revenue", Json::Object({{"types", engine::ToJson(i_RevenueTypes)}}));
}

void LocalAttribution::LogAdRevenue(const AdRevenue& i_Revenue)
{
    m_Log.Write("ad_revenue", Json::Object({{"network", i_Revenue.MonetizationNetwork},
                                            {"mediation", engine::EnumName(i_Revenue.MediationNetwork)},
                                            {"currency", i_Revenue.Currency},
                                            {"revenue", i_Revenue.Revenue},
                                            {"parameters", toObject(i_Revenue.Extras)}}));
}

}  // namespace platform
