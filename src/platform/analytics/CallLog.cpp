/*
 * Appends each call as one JSON line, opening the file at the first write and trimming it when it
 * grows past the limit. An empty m_Path switches the log off, either from the start for want of a
 * data folder or after a failure.
 */
#include "platform/analytics/CallLog.h"

#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <filesystem>
#include <utility>

namespace platform {
namespace fs = std::filesystem;
using engine::Json;

CallLog::CallLog(const std::string& i_Name)
{
    if (!engine::DataFolder::Path().empty())
        m_Path = fmt::format("{}/analytics/{}.jsonl", engine::DataFolder::Path(), i_Name);
}

void CallLog::Write(std::string_view i_Call, const Json& i_Arguments)
{
    if (m_Path.empty())
        return;
    Json line =
        Json::Object({{"call", i_Call}, {"time", static_cast<int64_t>(engine::DateTime::UtcNow().UnixSeconds())}});
    for (const Json& argument : i_Arguments.Members())
        line.Set(argument.Key(), argument);
    // Clears the path while handing it to the warning, so later calls return early and the warning
    // comes once.
    if (!append(line.Dump() + '\n'))
        engine::Log::Warning("{}: cannot be written", std::exchange(m_Path, {}));
}

bool CallLog::append(const std::string& i_Line)
{
    if (!m_File && !open())
        return false;
    if (std::fputs(i_Line.c_str(), m_File.get()) == EOF || std::fflush(m_File.get()) == EOF)
        return false;
    return std::ftell(m_File.get()) <= c_MAX_BYTES || dropOlderHalf();
}

bool CallLog::open()
{
    std::error_code error;
    fs::create_directories(fs::path(m_Path).parent_path(), error);
    // A pipe or a device in the file's place could block the frame.
    if (!fs::is_other(fs::status(m_Path, error)))
        m_File.reset(std::fopen(m_Path.c_str(), "ae"));
    return m_File != nullptr;
}

bool CallLog::dropOlderHalf()
{
    // Closed before the file is rewritten; the next append finds no handle and opens it again.
    m_File.reset();
    const auto lines = engine::ReadFile(m_Path);
    // Also keeps the subtraction below from wrapping around.
    if (!lines || std::ssize(*lines) < c_MAX_BYTES)
        return false;
    // Moves the cut on to the next line's start, so no partial line is kept: with 1,048,600 bytes
    // the search begins at 524,312.
    const std::size_t firstKept = lines->find('\n', lines->size() - c_MAX_BYTES / 2) + 1;
    return engine::WriteFile(m_Path, std::string_view(*lines).substr(firstKept));
}

}  // namespace platform
