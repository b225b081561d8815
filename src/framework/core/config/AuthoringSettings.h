#pragma once

#include "engine/scene/Component.h"
#include "framework/core/SingletonSettile.h"

// Settings for the authoring tools; the game reads none of them. They belong to one developer's machine, so their
// files in assets/config, named after the types, may be absent. A bad one throws DataError.
namespace MirvaneSDKSlim {

/// Folders of the build automation.
struct GameEditorConstants : SingletonSettile<GameEditorConstants> {
    std::string AutomationFolder;
    std::string BuildsFolder;
    std::string LogsFolder;

    void Load();
};

struct BaseData {
    virtual ~BaseData() = default;

    /// The tool has come to show this section.
    virtual void OnFocus() {}
    virtual void SelectSettile() {}
};

/// What to copy from the framework's source folder, and where to.
struct SyncData : BaseData {
    std::string SDKPath;
    std::string DestPath;
    std::string FileObject;
    std::vector<std::string> FilesListPath;

    void OnFocus() override { SetPathToThisProject(); }
    /// The folder that holds the assets folder, with its closing slash.
    void SetPathToThisProject();
    void addFileToArray() {}
};

struct AnalyticsData : BaseData {};

struct GameSettingsData : SingletonSettile<GameSettingsData> {
    sdk::SyncData SyncData;
    sdk::AnalyticsData AnalyticsData;

    void OnFocus();
    void Load();
};

struct PluginsVersion : SingletonSettile<PluginsVersion> {
    std::string Version = "0.1";

    void Load();
};

struct SDKVersionInfo {
    std::string Name;
    std::string Version;
    std::string URL;

    void Open() const;
};

class SDKVersions final : public engine::Component {
public:
    std::string PluginsVersion = "0.1";
    std::vector<SDKVersionInfo> SDKVersionsInfo;
};

/// A section that no settings asset holds yet.
struct WebToolsEditor {
    bool IsWebToolsEnabled = false;
    bool IsFeedbackEnabled = false;
    int FeedbackQuestionLimit = 3;
    bool IsFeedbackRewardEnabled = false;
    int FeedbackRewardAmount = 100;
    std::string FeedbackRewardCurrency = "GEMS!";

    void ManagersReset();
};

class WebToolsManager final : public engine::Component {};

}  // namespace MirvaneSDKSlim
