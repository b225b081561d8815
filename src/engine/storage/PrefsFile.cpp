/*
 * Loads and commits the preference database through SQLite while holding a lock on its folder.
 * Load opens the file briefly, checks it and copies it, or falls back to the copy. It has to come
 * before the first Commit, which opens a connection that stays and keeps the database to itself.
 * SQLite errors travel as exceptions inside: readAll turns them into no result or a StartError,
 * Commit into a reason string.
 */
#include "engine/storage/PrefsFile.h"

#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "engine/base/Numbers.h"

#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr int c_BUSY_TIMEOUT_MS = 500;

class SqliteError : public std::runtime_error {
public:
    // The message is copied into the exception, so it can still be read after the connection has
    // closed.
    explicit SqliteError(sqlite3* i_Database)
        : runtime_error(sqlite3_errmsg(i_Database)), Code(sqlite3_errcode(i_Database))
    {}

    int Code;
};

}  // namespace

// Closing it rolls back an open transaction.
class SqliteConnection {
public:
    SqliteConnection(const std::string& i_Path, int i_Flags)
    {
        sqlite3* database = nullptr;
        const int result = sqlite3_open_v2(i_Path.c_str(), &database, SQLITE_OPEN_READWRITE | i_Flags, nullptr);
        // Owned before the check, because SQLite can hand out a handle even when opening fails;
        // the handle supplies the message and must be closed.
        m_Database.reset(database);
        check(result);
        // A locked database is retried for up to this long before SQLite reports it as busy.
        sqlite3_busy_timeout(database, c_BUSY_TIMEOUT_MS);
    }

    /// Runs one statement with these parameters, and shows each row to the visitor.
    void Run(const char* i_Sql, std::initializer_list<PrefValue> i_Parameters = {},
             const std::function<void(sqlite3_stmt*)>& i_Visit = {})
    {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(m_Database.get(), i_Sql, -1, &statement, nullptr));
        // Finalizes the statement when a check or the visitor throws, too; sqlite3_close refuses
        // to close while a statement is left open.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, &sqlite3_finalize);
        // SQLite numbers parameters from 1, hence the increment before use.
        for (int index = 0; const PrefValue& parameter : i_Parameters)
            check(bind(statement, ++index, parameter));
        int result = 0;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW)
            if (i_Visit)
                i_Visit(statement);
        check(result);
    }

private:
    static int bind(sqlite3_stmt* i_Statement, int i_Index, const PrefValue& i_Value)
    {
        // The null destructor tells SQLite not to copy the text. The parameters outlive the
        // statement, which is finalized before Run returns.
        if (const auto* text = std::get_if<std::string>(&i_Value))
            return sqlite3_bind_text(i_Statement, i_Index, text->data(), static_cast<int>(text->size()), nullptr);
        if (const auto* whole = std::get_if<int>(&i_Value))
            return sqlite3_bind_int(i_Statement, i_Index, *whole);
        // Every float fits a double exactly, so the cast in readRow gives back the same value.
        return sqlite3_bind_double(i_Statement, i_Index, std::get<float>(i_Value));
    }

    void check(int i_Result) const
    {
        if (i_Result != SQLITE_OK && i_Result != SQLITE_DONE)
            throw SqliteError(m_Database.get());
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_Database{nullptr, &sqlite3_close};
};

namespace {

std::string textOf(sqlite3_stmt* i_Row, int i_Column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(i_Row, i_Column));
    // The text is null for an SQL NULL. Its length is asked for after the text, since fetching the
    // text may convert the value.
    return text ? std::string(text, sqlite3_column_bytes(i_Row, i_Column)) : std::string();
}

void readRow(sqlite3_stmt* i_Row, PrefMap& io_Values)
{
    // The stored type picks the type of the preference. Nulls and blobs are skipped, so their keys
    // read as absent.
    switch (sqlite3_column_type(i_Row, 1)) {
    case SQLITE_INTEGER: io_Values[textOf(i_Row, 0)] = Saturate(sqlite3_column_int64(i_Row, 1)); break;
    case SQLITE_FLOAT: io_Values[textOf(i_Row, 0)] = static_cast<float>(sqlite3_column_double(i_Row, 1)); break;
    case SQLITE_TEXT: io_Values[textOf(i_Row, 0)] = textOf(i_Row, 1); break;
    default: break;
    }
}

// None for a file that is missing or not sound. Throws StartError while another program holds it: it is not damaged.
std::optional<PrefMap> readAll(const std::string& i_Path)
{
    try {
        // Without the create flag a missing file fails to open and gives none, instead of leaving
        // an empty database behind.
        SqliteConnection database(i_Path, 0);
        database.Run("PRAGMA locking_mode=EXCLUSIVE");
        bool isSound = true;
        PrefMap values;
        // The check gives a single row "ok" for a sound file and rows of problems otherwise; one
        // other row is enough to make it unsound.
        database.Run("PRAGMA integrity_check", {}, [&](sqlite3_stmt* i_Row) { isSound &= textOf(i_Row, 0) == "ok"; });
        // Fails when the table is missing, so such a file counts as not sound.
        database.Run("SELECT key, value FROM prefs", {}, [&](sqlite3_stmt* i_Row) { readRow(i_Row, values); });
        return isSound ? std::optional(std::move(values)) : std::nullopt;
    } catch (const SqliteError& error) {
        if (error.Code == SQLITE_BUSY || error.Code == SQLITE_LOCKED)
            throw StartError(fmt::format("another program is using the save {}", i_Path));
        return std::nullopt;
    }
}

// A log beside the file takes the commits, which then need no sync of the disk; the exclusive lock keeps the log's
// index in memory, so that a full disk cannot keep the file from being opened.
std::unique_ptr<SqliteConnection> connect(const std::string& i_Path)
{
    auto connection = std::make_unique<SqliteConnection>(i_Path, SQLITE_OPEN_CREATE);
    // Has to precede the switch to WAL: SQLite keeps the index in memory only if locking is
    // exclusive before the log is first used.
    connection->Run("PRAGMA locking_mode=EXCLUSIVE");
    connection->Run("PRAGMA journal_mode=WAL");
    return connection;
}

bool copyFile(const std::string& i_From, const std::string& i_To)
{
    const auto bytes = ReadFile(i_From);
    return bytes && WriteFile(i_To, *bytes);
}

}  // namespace

PrefsFile::PrefsFile(const std::string& i_Folder) : m_Path(i_Folder + "/prefs.db"), m_CopyPath(m_Path + ".copy")
{
    std::error_code error;
    fs::create_directories(i_Folder, error);
    // On failure m_Lock stays -1, and errno from access or open supplies the reason below.
    if (!error && access(i_Folder.c_str(), W_OK) == 0)
        m_Lock = open(i_Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_Lock < 0) {
        const std::string reason = error ? error.message() : std::generic_category().message(errno);
        throw StartError(fmt::format("cannot write to the data folder {}: {}", i_Folder, reason));
    }
    // Does not wait for the lock. The kernel drops it when the process dies, so a crash does not
    // block the next start. Failures other than a lock held elsewhere let the start go on.
    if (flock(m_Lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(m_Lock);
        throw StartError(fmt::format("another game is already running on the data folder {}", i_Folder));
    }
}

PrefsFile::~PrefsFile()
{
    // The database closes before the folder is unlocked, so the next game to get the lock does not
    // find it in use.
    m_Connection.reset();
    close(m_Lock);
}

PrefsFile::Contents PrefsFile::Load()
{
    if (auto values = readAll(m_Path)) {
        // readAll has closed its connection by now, and closing the last one moves the log into
        // the file, so copying the single file is enough. A failed copy does not stop the start.
        copyFile(m_Path, m_CopyPath);
        return {*std::move(values)};
    }
    setAside(m_Path);
    // When the copy cannot be written back, IsOnDisk becomes false and Prefs::Open queues every
    // value for writing.
    if (auto values = readAll(m_CopyPath))
        return {*std::move(values), copyFile(m_CopyPath, m_Path)};
    // Else the next sound start would write over it.
    setAside(m_CopyPath);
    return {};
}

std::optional<std::string> PrefsFile::Commit(const PrefChanges& i_Changes, bool i_IsDurable)
{
    try {
        if (!m_Connection)
            m_Connection = connect(m_Path);
        // A change is safe from a killed process once written; only a lost device needs the disk to have synced.
        m_Connection->Run(i_IsDurable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
        // The sync mode is set before this because SQLite does not change it inside a transaction.
        // IMMEDIATE takes the write lock at once, so a busy database fails before any change is
        // made.
        m_Connection->Run("BEGIN IMMEDIATE");
        // The value column has no declared type, so SQLite keeps what was bound: 2.0f returns as a
        // float, not as the int 2.
        m_Connection->Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        for (const auto& [key, value] : i_Changes) {
            if (value)
                m_Connection->Run("INSERT OR REPLACE INTO prefs VALUES(?, ?)", {key, *value});
            else
                m_Connection->Run("DELETE FROM prefs WHERE key = ?", {key});
        }
        m_Connection->Run("COMMIT");
        return std::nullopt;
    } catch (const SqliteError& error) {
        m_Connection.reset();  // The next attempt starts afresh.
        return fmt::format("{}: {}", m_Path, error.what());
    }
}

void PrefsFile::setAside(const std::string& i_Path)
{
    std::error_code error;
    if (!fs::exists(i_Path, error))
        return;
    std::string aside = i_Path + ".damaged";
    // Never reuses a name: the first damaged file gets ".damaged", the next ".damaged2", then
    // ".damaged3".
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged{}", i_Path, number);
    // A journal left behind would be played back into the file that takes this one's place.
    for (const char* companion : {"-journal", "-wal", "-shm"})
        fs::rename(i_Path + companion, aside + companion, error);
    // Resets the error that a missing companion has left, so the message depends on this rename
    // alone.
    fs::rename(i_Path, aside, error);
    if (!error)
        std::fprintf(stderr, "The save was damaged and is kept as %s\n", aside.c_str());
}

}  // namespace engine
