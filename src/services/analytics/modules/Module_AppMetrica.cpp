/*
 * Drives the session analytics service from activation to event reports. Waking activates it and
 * asks for the device identifier; until the answer comes, events are copied into a bounded queue.
 * A successful answer makes the module ready and reports the queue in order, while a failed one
 * discards it. Afterwards events go directly to report, which drops them unless the module is
 * working.
 */
#include "services/analytics/modules/Module_AppMetrica.h"

#include "engine/base/CaughtExceptions.h"
#include "engine/base/Log.h"
#include "engine/scene/Services.h"
#include "platform/analytics/SessionAnalytics.h"
#include "services/analytics/modules/ModuleUtils.h"

namespace MirvaneSDKSlim::Analytics {
namespace {

platform::SessionAnalytics& service()
{
    return engine::Services::Get<platform::SessionAnalytics>();
}

}  // namespace

void Module_AppMetrica::OnServiceEnable()
{
    if (m_IsModuleInit && m_AppMetricaConfig.m_ExceptionsReporting)
        engine::OnExceptionCaught.Add(this, &Module_AppMetrica::handleLog);
}

void Module_AppMetrica::OnServiceDisable()
{
    engine::OnExceptionCaught.Remove(this, &Module_AppMetrica::handleLog);
}

void Module_AppMetrica::OnServiceApplicationPause(bool i_PauseStatus)
{
    // Until the module is ready, the status isn't even recorded. Later a repeated status is
    // ignored, so two pauses in a row pause the session once.
    if (!m_IsModuleInit || std::exchange(m_CurrentPauseStatus, i_PauseStatus) == i_PauseStatus)
        return;
    i_PauseStatus ? service().PauseSession() : service().ResumeSession();
}

void Module_AppMetrica::onServiceAwakeImpl(const InitializationDataBase&)
{
    const Module_AppMetricaConfig& config = m_AppMetricaConfig;
    // Returning here leaves the module neither waiting nor ready, so events reach report and are
    // dropped instead of queued.
    if (config.m_ID.empty())
        return;
    try {
        service().Activate({.ApiKey = config.m_ID,
                            .SessionTimeoutSeconds = config.m_SessionTimeoutSec,
                            .Logs = config.m_Logs,
                            .HandlesFirstActivationAsUpdate = config.m_HandleFirstActivationAsUpdate,
                            .SendsStatistics = config.m_StatisticsSending,
                            .TracksRevenue = config.m_RevenueTrackingEnabled});
    } catch (const std::runtime_error& error) {
        return engine::Log::Error("Couldn't setup Appmetrica.\n Exception - {}", error.what());
    }
    // Set before the request, so that an answer arriving during the call isn't overwritten and
    // events left waiting forever.
    m_IsAwaitingDeviceId = true;
    service().RequestDeviceId({this, &Module_AppMetrica::onDeviceId});
}

void Module_AppMetrica::onServiceStartImpl()
{
    if (m_IsModuleInit)
        service().ResumeSession();
}

void Module_AppMetrica::onSendEventImpl(const std::string& i_EventName, const DynamicDataBase&, GADataContainer*,
                                        const DetailList& i_Details)
{
    if (m_IsAwaitingDeviceId)
        eventOnQueue(i_EventName, i_Details);
    else
        report(i_EventName, i_Details);
}

void Module_AppMetrica::onDeviceId(std::optional<std::string> i_DeviceId)
{
    m_IsAwaitingDeviceId = false;
    // The queue is emptied whether or not the request succeeded.
    const auto waitingEvents = std::exchange(m_WaitingEvents, {});
    if (!i_DeviceId)
        return;
    // Must come before the reports below, since canSendEvent refuses events until this is set.
    m_IsModuleInit = true;
    onInitialized();
    for (const auto& [name, details] : waitingEvents)
        report(name, ModuleUtils::TupleToStringObjectPair(details));
}

void Module_AppMetrica::eventOnQueue(const std::string& i_EventName, const DetailList& i_Details)
{
    // Once 100 events wait, the new one is dropped and the older ones stay. Disabled events are
    // turned away here so that they take up no place.
    if (m_WaitingEvents.size() == c_MAX_WAITING_EVENTS || m_ModuleConfig.m_DisabledEvents.Contains(i_EventName))
        return;
    m_WaitingEvents.push_back({i_EventName});
    // Stores the untranslated names and values, because report does the translation when the event
    // finally leaves.
    for (const EventNameObjectPair* detail : i_Details)
        m_WaitingEvents.back().Details.emplace_back(detail->OriginalName(), detail->OriginalValue());
}

void Module_AppMetrica::report(const std::string& i_EventName, const DetailList& i_Details)
{
    if (!canSendEvent(i_EventName))
        return;
    // Must run before the dictionary is built, which reads the translated names and values that
    // this call writes into the details. The check above needs the untranslated name.
    const std::string name = convertEvent(i_EventName, i_Details);
    // The false keeps bools and integers in their own types.
    service().ReportEvent(name, ModuleUtils::StringObjectPairToDictionaryStringObject(i_Details, false));
    service().FlushEvents();
}

void Module_AppMetrica::handleLog(const std::string& i_Condition)
{
    service().ReportError(i_Condition, {});
}

}  // namespace MirvaneSDKSlim::Analytics
