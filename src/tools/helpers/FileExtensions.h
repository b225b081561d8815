#pragma once

#include <string>

namespace FileExtensions {

/// Makes the folder that is to hold this file. Throws std::filesystem::filesystem_error.
void CreateDirectoryIfNotExists(const std::string& i_FilePath);

}  // namespace FileExtensions
