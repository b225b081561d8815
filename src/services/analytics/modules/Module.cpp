/*
 * Carries the steps common to the analytics modules and leaves the service's own work to the
 * subclass's Impl methods. Waking stores the shared event names, starting follows separately, and
 * each passes through a first-call check. Sending goes straight to the subclass, which is expected
 * to ask canSendEvent and then convertEvent.
 */
#include "services/analytics/modules/Module.h"

#include "engine/base/Log.h"
#include "services/analytics/modules/DirectoryUtils.h"
#include "services/analytics/modules/ModuleUtils.h"

namespace MirvaneSDKSlim::Analytics {

using Core::DirectoryUtils;
using Core::eDirectoriesSearchResult;

void Module::OnServiceAwake(const InitializationDataBase& i_InitializationData)
{
    if (!claimFirstCall(m_IsInitCalled))
        return;
    // Set before the subclass runs, because convertEvent dereferences this pointer.
    m_ModuleConfig.EventsConsts = i_InitializationData.i_Events;
    onServiceAwakeImpl(i_InitializationData);
}

void Module::OnServiceStart()
{
    if (claimFirstCall(m_IsAppLaunchCalled))
        onServiceStartImpl();
}

void Module::OnSendEvent(const std::string& i_EventName, const DynamicDataBase& i_DynamicData,
                         GADataContainer* i_GaDataContainer, const DetailList& i_Details)
{
    onSendEventImpl(i_EventName, i_DynamicData, i_GaDataContainer, i_Details);
}

bool Module::NoFoldersFoundError() const
{
    return !m_IsModuleEnabled &&
           DirectoryUtils::DirectoriesExist(PluginDataPaths()) == eDirectoriesSearchResult::NoFolderFound;
}

bool Module::SomeFoldersFoundWarning() const
{
    return !m_IsModuleEnabled &&
           DirectoryUtils::DirectoriesExist(PluginDataPaths()) == eDirectoriesSearchResult::SomeFoldersFound;
}

void Module::logPluginFolders() const
{
    for (const std::string& path : PluginDataPaths())
        engine::Log::Error("Plugin Folder Path - {}", path);
}

bool Module::canSendEvent(std::string_view i_EventName) const
{
    // IsWorking includes having been woken, so a true result also means that the event names have
    // been assigned.
    return IsWorking() && !m_ModuleConfig.m_DisabledEvents.Contains(i_EventName);
}

bool Module::findDetailValue(std::string_view i_Value, const DetailList& i_List)
{
    // Compares the untranslated names of the details.
    return std::ranges::find(i_List, i_Value, &EventNameObjectPair::OriginalName) != i_List.end();
}

std::string Module::convertEvent(std::string i_EventName, const DetailList& i_Details) const
{
    ModuleUtils::ConvertEventData(i_EventName, i_Details, *m_ModuleConfig.EventsConsts, Service(), m_Partner);
    return i_EventName;
}

std::string Module::pluginPath(std::string_view i_Name) const
{
    // For AppMetrica, the part after the plugins folder is "/AppMetrica/Plugin/AppMetrica": the
    // service's name, then the name passed in.
    return fmt::format("{}/{}/Plugin/{}", k_PluginsFolder, engine::EnumName(Service()), i_Name);
}

bool Module::claimFirstCall(bool& io_IsCalled) const
{
    if (io_IsCalled) {
        engine::Log::Error("Data is already initialized. Can't do it twice.");
        return false;
    }
    // A disabled module leaves the flag false and gets false without an error, so the call can
    // still succeed once the module is enabled. An enabled one sets the flag and goes on; its next
    // call ends in the error above.
    io_IsCalled = m_IsModuleEnabled;
    return io_IsCalled;
}

}  // namespace MirvaneSDKSlim::Analytics
