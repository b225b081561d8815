/*
 * Counts each line, then passes it to the listener or, without one, to standard error if output is
 * enabled. One mutex guards the state, which starts afresh with each run.
 */
#include "engine/base/Log.h"

#include "engine/base/PerRun.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Indexed by eLogLevel, so the order must match the enum; the length also sizes Counts.
constexpr std::array k_LevelNames{"info", "warning", "error", "exception"};

struct LogState {
    bool IsEnabled = true;
    Log::Listener Listener;
    std::array<int, k_LevelNames.size()> Counts{};
};

// Recursive because Write calls the listener while holding the lock, and a listener may itself
// call Log.
std::recursive_mutex s_Mutex;
PerRun<LogState> s_State;

}  // namespace

void Log::Write(eLogLevel i_Level, std::string_view i_Line)
{
    const std::scoped_lock lock(s_Mutex);
    const auto level = static_cast<size_t>(i_Level);
    ++s_State->Counts[level];
    if (s_State->Listener)
        s_State->Listener(i_Level, i_Line);
    else if (s_State->IsEnabled)
        std::fputs(fmt::format("{}: {}\n", k_LevelNames[level], i_Line).c_str(), stderr);
}

void Log::SetEnabled(bool i_IsEnabled)
{
    const std::scoped_lock lock(s_Mutex);
    s_State->IsEnabled = i_IsEnabled;
}

bool Log::IsEnabled()
{
    const std::scoped_lock lock(s_Mutex);
    return s_State->IsEnabled;
}

void Log::SetListener(Listener i_Listener)
{
    const std::scoped_lock lock(s_Mutex);
    s_State->Listener = std::move(i_Listener);
}

int Log::Count(eLogLevel i_Level)
{
    const std::scoped_lock lock(s_Mutex);
    return s_State->Counts[static_cast<size_t>(i_Level)];
}

}  // namespace engine
