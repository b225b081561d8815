#include "tools/helpers/authoring/FileUtils.h"

#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "tools/helpers/FileExtensions.h"

#include <filesystem>

namespace MirvaneSDKSlim::Utils {
namespace fs = std::filesystem;

namespace {

// True also of the folder itself. Links are followed; the folder must exist.
bool isWithin(const fs::path& i_Path, const fs::path& i_Folder)
{
    const fs::path folder = fs::canonical(i_Folder);
    return std::ranges::mismatch(folder, fs::weakly_canonical(fs::absolute(i_Path))).in1 == folder.end();
}

void copyFile(const fs::path& i_Source, const fs::path& i_Dest, bool i_Overwrite)
{
    fs::copy_file(i_Source, i_Dest, i_Overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
}

}  // namespace

void CopyFolder(const std::string& i_SourceFolder, const std::string& i_DestFolder, bool i_Debug, bool i_Overwrite)
{
    engine::Require(!isWithin(i_DestFolder, i_SourceFolder), "Copy a folder to a place outside itself.");
    if (fs::create_directories(i_DestFolder))
        ++*CopiedFolders;

    std::vector<fs::path> subfolders;
    for (const fs::directory_entry& entry : fs::directory_iterator(i_SourceFolder)) {
        if (entry.is_directory()) {
            subfolders.push_back(entry);
        } else {
            copyFile(entry, i_DestFolder / entry.path().filename(), i_Overwrite);
            ++*CopiedFiles;
        }
    }
    for (const fs::path& subfolder : subfolders)
        CopyFolder(subfolder, i_DestFolder / subfolder.filename(), i_Debug, i_Overwrite);
}

void CopyFile(const std::string& i_SourceFile, const std::string& i_DestFile, bool i_Overwrite)
{
    if (!fs::is_regular_file(i_SourceFile))
        return;
    FileExtensions::CreateDirectoryIfNotExists(i_DestFile);
    copyFile(i_SourceFile, i_DestFile, i_Overwrite);
}

bool RemoveFileOrDirectoryRelativePath(const std::string& i_Path)
{
    try {
        fs::path target = fs::path(engine::Assets::Folder() + i_Path).lexically_normal();
        if (!target.has_filename())
            target = target.parent_path();
        // Only the way to the target is resolved: a link is deleted, not what it points to.
        return isWithin(target.parent_path(), engine::Assets::Folder()) && fs::remove_all(target) > 0;
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

}  // namespace MirvaneSDKSlim::Utils
