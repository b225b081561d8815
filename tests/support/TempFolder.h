/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction, so a copy, which would delete it twice, is forbidden.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// An empty folder that goes, with all in it, when this does.
class TempFolder {
public:
    TempFolder() : m_Path(std::filesystem::temp_directory_path() / "velvet-comet-XXXXXX")
    {
        // mkdtemp overwrites the six X in place, so m_Path then holds the real name.
        if (!mkdtemp(m_Path.data()))
            throw std::runtime_error("cannot make a temporary folder");
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }

    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};
