#pragma once

#include "app/Application.h"

#include <optional>

namespace app {

/// The game takes the common options; the driver also those that make a run repeatable.
enum class eProgram { Game, Driver };

struct CommandLine {
    Options Run;
    std::optional<engine::Vec2Int> WindowSize;
    /// Set when the program has nothing more to do: it has printed its help, its version or what was wrong.
    std::optional<int> ExitCode;
};

CommandLine ReadCommandLine(eProgram i_Program, int i_Count, char** i_Arguments);

/// Runs the body and gives its exit code. A failure gives one line on standard error: code 2 for a bad asset, else 1.
int ReportFailures(const std::function<int()>& i_Body);

}  // namespace app
