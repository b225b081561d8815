#pragma once

#include "engine/base/Files.h"

#include <array>

/// Names that the authoring tools share. The project's data folder is the assets folder.
namespace MirvaneSDKSlim::Constants {

inline constexpr std::string_view k_AndroidManifestPath = "Assets/Plugins/Android/AndroidManifest.xml";
inline constexpr std::string_view k_None = "None";
inline constexpr std::string_view k_SDKFolderName = "_MirvaneSDK_Slim";
inline constexpr std::string_view k_ProjectSpecificFolderName = "_Project_Specific_Folder";

/// A preference's key. It starts with the data folder, so that projects on one machine do not share it.
struct EditorPrefKey {
    const char* Suffix;

    std::string Text() const { return engine::Assets::Folder() + Suffix; }
};

inline constexpr EditorPrefKey k_IsDebugLogsEditorPrefKey{"_IsDebugLogs"};
inline constexpr EditorPrefKey k_ScreenShotsEditorPrefKey{"_SavePath"};
inline constexpr EditorPrefKey k_BuildSaveEditorPrefKey{"_BuildSavePath"};
inline constexpr EditorPrefKey k_BuildAndroidEditorPrefKey{"_BuildAndroidPath"};
inline constexpr EditorPrefKey k_BuildIOSEditorPrefKey{"_BuildIOSPath"};
inline constexpr EditorPrefKey k_SignAPKEditorPrefKey{"_SignAPK"};
inline constexpr EditorPrefKey k_KeyStorePathEditorPrefKey{"_KeyStorePath"};

/// All but the key store's.
inline constexpr std::array EditorPrefKeys{k_IsDebugLogsEditorPrefKey, k_ScreenShotsEditorPrefKey,
                                           k_BuildSaveEditorPrefKey,   k_BuildAndroidEditorPrefKey,
                                           k_BuildIOSEditorPrefKey,    k_SignAPKEditorPrefKey};

}  // namespace MirvaneSDKSlim::Constants
