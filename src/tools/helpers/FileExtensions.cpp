#include "tools/helpers/FileExtensions.h"

#include <filesystem>

void FileExtensions::CreateDirectoryIfNotExists(const std::string& i_FilePath)
{
    if (const auto folder = std::filesystem::path(i_FilePath).parent_path(); !folder.empty())
        std::filesystem::create_directories(folder);
}
