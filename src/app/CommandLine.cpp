/*
 * Turns the arguments into a CommandLine and failures into exit codes. One parser serves both
 * programs: the common options are added first, and the driver gets its own on top. Whatever ends
 * the parsing early, be it help, version or an error, is put into ExitCode, and the caller is
 * expected to look there before it runs anything.
 */
#include "app/CommandLine.h"

#include "engine/base/Errors.h"
#include "engine/host/Window.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace app {
namespace {

constexpr int c_EXIT_FAILURE = 1;
constexpr int c_EXIT_BAD_ASSET = 2;

int report(const std::exception& i_Error, int i_ExitCode)
{
    fmt::print(stderr, "velvet-comet: {}\n", i_Error.what());
    return i_ExitCode;
}

// The parser keeps references into o_Line and fills it while parsing, so o_Line has to stay in
// place until then.
void addOptions(CLI::App& io_Parser, eProgram i_Program, CommandLine& o_Line)
{
    const bool isGame = i_Program == eProgram::Game;
    const auto readSize = [&o_Line](const std::string& i_Text) {
        o_Line.WindowSize = engine::ParseWindowSize(i_Text);
        // A ValidationError is a ParseError, so ReadCommandLine reports it like any other bad
        // option and sets exit code 1.
        if (!o_Line.WindowSize)
            throw CLI::ValidationError("--size", "must be a width and a height, such as 540x960");
        o_Line.Run.ScreenSize = *o_Line.WindowSize;
    };

    io_Parser.description(isGame ? "Velvet Comet, an idle arcade-hall game."
                                 : "Plays Velvet Comet by the commands on standard input; see docs/testing.md.");
    io_Parser.set_version_flag("--version", "Velvet Comet " VELVET_VERSION);
    io_Parser
        .add_option("--data-dir", o_Line.Run.DataFolder,
                    isGame ? "Where the save lies (default: $XDG_DATA_HOME/velvet-comet)"
                           : "Where the save lies (default: a fresh temporary folder)")
        ->type_name("DIR");
    io_Parser.add_option("--assets", o_Line.Run.AssetsFolder, "Other assets than the game's own")->type_name("DIR");
    io_Parser.add_option_function<std::string>("--size", readSize, "The window's size")->type_name("WxH");
    // The game leaves here, so it refuses --seed and --debug as unknown options.
    if (isGame)
        return;
    io_Parser.add_option("--seed", o_Line.Run.Seed, "Seed of the random numbers")->type_name("N");
    // Sets both switches, because the debug one has no effect outside a development run.
    io_Parser.add_flag_callback(
        "--debug", [&o_Line] { o_Line.Run.IsDevelopment = o_Line.Run.ForcesDebugMode = true; },
        "Run as a development build with the debug switch on");
}

}  // namespace

CommandLine ReadCommandLine(eProgram i_Program, int i_Count, char** i_Arguments)
{
    CommandLine line;
    CLI::App parser;
    addOptions(parser, i_Program, line);
    try {
        // Help and version arrive as CLI::Success, which is itself a ParseError, so it must be
        // caught first. Otherwise a request for help would be reported as a failure.
        parser.parse(i_Count, i_Arguments);
    } catch (const CLI::Success& request) {
        line.ExitCode = parser.exit(request);
    } catch (const CLI::ParseError& error) {
        line.ExitCode = report(error, c_EXIT_FAILURE);
    }
    return line;
}

int ReportFailures(const std::function<int()>& i_Body)
{
    // DataError is caught ahead of the general case; the other way round a bad asset would give
    // code 1.
    try {
        return i_Body();
    } catch (const engine::DataError& error) {
        return report(error, c_EXIT_BAD_ASSET);
    } catch (const std::exception& error) {
        return report(error, c_EXIT_FAILURE);
    }
}

}  // namespace app
