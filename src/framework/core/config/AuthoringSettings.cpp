#include "framework/core/config/AuthoringSettings.h"

#include "engine/base/Files.h"
#include "engine/base/Serialize.h"
#include "engine/scene/Services.h"
#include "framework/core/Managers.h"
#include "platform/device/AddressOpener.h"

#include <filesystem>

namespace MirvaneSDKSlim {

BOOST_DESCRIBE_STRUCT(GameEditorConstants, (), (AutomationFolder, BuildsFolder, LogsFolder))
BOOST_DESCRIBE_STRUCT(SyncData, (), (SDKPath, DestPath, FileObject, FilesListPath))
BOOST_DESCRIBE_STRUCT(GameSettingsData, (), (SyncData))
BOOST_DESCRIBE_STRUCT(PluginsVersion, (), (Version))

namespace {

template <class Settings>
void readIfPresent(Settings& io_Settings)
{
    const std::string asset = "config/" + engine::TypeName(typeid(Settings)) + ".json";
    if (engine::Assets::Exists(asset))
        engine::ReadJson(engine::Assets::LoadJson(asset), io_Settings);
}

}  // namespace

void GameEditorConstants::Load()
{
    readIfPresent(*this);
}

void SyncData::SetPathToThisProject()
{
    DestPath = std::filesystem::weakly_canonical(engine::Assets::Folder()).parent_path() / "";
}

void GameSettingsData::OnFocus()
{
    SyncData.OnFocus();
    AnalyticsData.OnFocus();
}

void GameSettingsData::Load()
{
    readIfPresent(*this);
}

void PluginsVersion::Load()
{
    readIfPresent(*this);
}

void SDKVersionInfo::Open() const
{
    engine::Services::Get<platform::AddressOpener>().Open(URL);
}

void WebToolsEditor::ManagersReset()
{
    Managers::Instance()->Reset();
}

}  // namespace MirvaneSDKSlim
