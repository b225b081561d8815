#pragma once

#include "engine/base/PerRun.h"

#include <string>

// Copying throws std::filesystem::filesystem_error, also for a file that is there and may not be overwritten.
namespace MirvaneSDKSlim::Utils {

/// What CopyFolder has copied, and the folders that it had to make.
inline engine::PerRun<int> CopiedFiles;
inline engine::PerRun<int> CopiedFolders;

/// With all its subfolders. Throws UsageError when the destination lies inside the source.
void CopyFolder(const std::string& i_SourceFolder, const std::string& i_DestFolder, bool i_Debug, bool i_Overwrite);
/// Makes the destination's folder. A missing source does nothing.
void CopyFile(const std::string& i_SourceFile, const std::string& i_DestFile, bool i_Overwrite);

/// Deletes what lies at a path below the assets folder, such as "/Plugins/Old".
/// False when nothing is there, when it cannot be deleted, and when the path does not lead below that folder.
bool RemoveFileOrDirectoryRelativePath(const std::string& i_Path);

}  // namespace MirvaneSDKSlim::Utils
