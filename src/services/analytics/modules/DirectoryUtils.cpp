/*
 * Looks up and deletes files and folders by paths that are appended to the data folder's own path.
 * Lookups count the paths that exist and grade the count. Each deletion first checks that the path
 * exists and then that it resolves to a place inside the data folder; file system exceptions end
 * as a log entry and false.
 */
#include "services/analytics/modules/DirectoryUtils.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <filesystem>

namespace MirvaneSDKSlim::Core {
namespace {

namespace fs = std::filesystem;
using engine::DataFolder;
using engine::Log;

/// The path must exist.
bool isBelowDataFolder(const fs::path& i_Path)
{
    // Both sides are resolved first, so links and ".." can't hide the real place. With the data
    // folder at /a/data, /a/data/x gives "x" and passes, while /a/database gives "../database" and
    // is refused.
    const fs::path relative = fs::canonical(i_Path).lexically_relative(fs::canonical(DataFolder::Path()));
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

}  // namespace

eDirectoriesSearchResult DirectoryUtils::DirectoriesExist(const std::vector<std::string>& i_Paths)
{
    const auto found = std::ranges::count_if(i_Paths, [](const std::string& i_Path) {
        std::error_code error;
        return fs::exists(DataFolder::Path() + i_Path, error);
    });
    // Tested first, so an empty list gives NoFolderFound, though 0 also equals its size.
    if (found == 0)
        return eDirectoriesSearchResult::NoFolderFound;
    return found == std::ssize(i_Paths) ? eDirectoriesSearchResult::AllFoldersFound
                                        : eDirectoriesSearchResult::SomeFoldersFound;
}

bool DirectoryUtils::DeleteFilesAndDirectoriesRelativePath(const std::vector<std::string>& i_Paths)
{
    // Counting visits each path; a search for the first success would leave the rest undeleted.
    const bool isAnyDeleted = std::ranges::count_if(i_Paths, DeleteFileOrDirectoryRelativePath) > 0;
    if (!isAnyDeleted)
        Log::Warning("Nothing to delete!");
    return isAnyDeleted;
}

bool DirectoryUtils::DeleteFileOrDirectoryRelativePath(const std::string& i_Path)
{
    const std::string path = DataFolder::Path() + i_Path;
    try {
        // Must precede the folder check, where canonical throws on a missing path.
        if (!fs::exists(path))
            return false;
        if (!isBelowDataFolder(path)) {
            Log::Error("Refusing to delete {}: it is not inside the data folder", path);
            return false;
        }
        fs::remove_all(path);
        Log::Error("Deleted {}", path);
        return true;
    } catch (const fs::filesystem_error& error) {
        Log::Error("Exception: {}  Stack: {}", error.what(), __func__);
        return false;
    }
}

}  // namespace MirvaneSDKSlim::Core
