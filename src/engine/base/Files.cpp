/*
 * Reads and replaces whole files, and finds assets by name under a folder that can be set. The
 * plain file functions report failure by their result; the asset functions build on them and turn
 * failure into a DataError that names the asset. The chosen folders are held per run.
 */
#include "engine/base/Files.h"

#include "engine/base/Errors.h"
#include "engine/base/Json.h"
#include "engine/base/PerRun.h"

#include <filesystem>
#include <fmt/core.h>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;

namespace {

PerRun<std::string> s_DataFolder;
PerRun<std::string> s_AssetsFolder;

std::string assetPath(std::string_view i_Name)
{
    return fmt::format("{}/{}", Assets::Folder(), i_Name);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& i_Path)
{
    std::error_code error;
    // With an error code a missing file is an ordinary result and does not throw.
    const auto size = fs::file_size(i_Path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // Reading fewer bytes than the size just measured also counts as a failure.
    if (!std::ifstream(i_Path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool WriteFile(const std::string& i_Path, std::string_view i_Bytes)
{
    std::error_code error;
    fs::create_directories(fs::path(i_Path).parent_path(), error);
    // The draft lies beside the target, because rename cannot move a file to another file system.
    const std::string draft = i_Path + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file.write(i_Bytes.data(), std::ssize(i_Bytes));
    // Closing flushes what is still buffered, so a full disk may show only now; the stream must be
    // tested after this and before the rename.
    file.close();
    if (file && std::rename(draft.c_str(), i_Path.c_str()) == 0)
        return true;
    fs::remove(draft, error);
    return false;
}

std::string ProgramFolder()
{
    // This link is Linux's path to the running executable. It is read on the first call and kept.
    static const std::string s_Folder = fs::read_symlink("/proc/self/exe").parent_path();
    return s_Folder;
}

const std::string& DataFolder::Path()
{
    return *s_DataFolder;
}

void DataFolder::SetPath(std::string i_Path)
{
    s_DataFolder = std::move(i_Path);
}

std::string Assets::Folder()
{
    // The default is worked out on each call and not stored, so a folder set later takes effect at
    // once.
    return s_AssetsFolder->empty() ? ProgramFolder() + "/assets" : *s_AssetsFolder;
}

void Assets::SetFolder(std::string i_Path)
{
    s_AssetsFolder = std::move(i_Path);
}

bool Assets::Exists(std::string_view i_Name)
{
    std::error_code error;
    return fs::is_regular_file(assetPath(i_Name), error);
}

std::string Assets::PathOf(std::string_view i_Name)
{
    // Tested first so that a missing asset gets a different message from one that cannot be read.
    if (!Exists(i_Name))
        throw DataError(fmt::format("{}: is missing from {}", i_Name, Folder()));
    return assetPath(i_Name);
}

std::string Assets::Read(std::string_view i_Name)
{
    auto bytes = ReadFile(PathOf(i_Name));
    if (!bytes)
        throw DataError(fmt::format("{}: cannot be read", i_Name));
    return *std::move(bytes);
}

Json Assets::LoadJson(std::string_view i_Name)
{
    return Json::Parse(Read(i_Name), i_Name);
}

}  // namespace engine
