#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Json;

/// The whole file, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::string& i_Path);
/// Replaces the file in one step, making its folders: on failure, which gives false, an earlier file stays whole.
bool WriteFile(const std::string& i_Path, std::string_view i_Bytes);

/// The folder that holds the running program.
std::string ProgramFolder();

/// Where this run keeps what it stores.
class DataFolder {
public:
    static const std::string& Path();
    static void SetPath(std::string i_Path);
};

/// The authored files, named from the assets folder: "config/GameConfig.json". Failures throw DataError.
class Assets {
public:
    /// Unless set, the folder "assets" beside the program.
    static std::string Folder();
    static void SetFolder(std::string i_Path);

    static bool Exists(std::string_view i_Name);
    /// The path of an asset that must exist.
    static std::string PathOf(std::string_view i_Name);
    static std::string Read(std::string_view i_Name);
    static Json LoadJson(std::string_view i_Name);
};

}  // namespace engine
