#pragma once

#include <string>
#include <vector>

namespace MirvaneSDKSlim::Core {

enum class eDirectoriesSearchResult { NoFolderFound, SomeFoldersFound, AllFoldersFound };

/// Files and folders below the data folder, by paths such as "/Plugins/Android".
struct DirectoryUtils {
    static eDirectoriesSearchResult DirectoriesExist(const std::vector<std::string>& i_Paths);

    /// True when anything was deleted.
    static bool DeleteFilesAndDirectoriesRelativePath(const std::vector<std::string>& i_Paths);
    /// A folder goes with its contents. A path to the data folder itself or out of it, even by a link, is refused.
    static bool DeleteFileOrDirectoryRelativePath(const std::string& i_Path);
};

}  // namespace MirvaneSDKSlim::Core
