#pragma once

#include "engine/storage/Prefs.h"

#include <memory>

namespace engine {

class SqliteConnection;

/// "prefs.db" in a folder that it holds locked, with the copy that stands in when the file is damaged.
class PrefsFile {
public:
    /// Throws StartError.
    explicit PrefsFile(const std::string& i_Folder);
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;
    ~PrefsFile();

    struct Contents {
        PrefMap Values;
        /// False when they came from the copy and the disk has had no room for them yet.
        bool IsOnDisk = true;
    };

    /// Keeps a copy of a sound file; sets a damaged one aside and puts the copy in its place. A damaged copy is
    /// set aside too, and the store starts empty.
    Contents Load();
    /// All or nothing, and safe from a killed process once it returns; durable ones also from a lost device.
    /// Gives the reason when it fails.
    std::optional<std::string> Commit(const PrefChanges& i_Changes, bool i_IsDurable);

private:
    static void setAside(const std::string& i_Path);

    std::string m_Path;
    std::string m_CopyPath;
    int m_Lock = -1;
    std::unique_ptr<SqliteConnection> m_Connection;
};

}  // namespace engine
