#pragma once

#include <fmt/core.h>
#include <functional>
#include <string_view>

namespace engine {

enum class eLogLevel { Info, Warning, Error, Exception };

/// Lines for developers, on standard error. Safe to write from any thread.
class Log {
public:
    using Listener = std::function<void(eLogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> i_Format, Args&&... i_Args)
    {
        Write(eLogLevel::Info, fmt::vformat(i_Format, fmt::make_format_args(i_Args...)));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> i_Format, Args&&... i_Args)
    {
        Write(eLogLevel::Warning, fmt::vformat(i_Format, fmt::make_format_args(i_Args...)));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> i_Format, Args&&... i_Args)
    {
        Write(eLogLevel::Error, fmt::vformat(i_Format, fmt::make_format_args(i_Args...)));
    }

    static void Write(eLogLevel i_Level, std::string_view i_Line);

    /// Switches the output. Lines are still counted, and the listener still hears them.
    static void SetEnabled(bool i_IsEnabled);
    static bool IsEnabled();

    /// Sends the lines of this run to the listener instead of standard error.
    static void SetListener(Listener i_Listener);

    /// The lines of one level written in this run.
    static int Count(eLogLevel i_Level);
};

}  // namespace engine
