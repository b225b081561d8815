/*
 * Starts the game from the command line. It settles the options that the player cannot give, opens
 * the window, and then hands the game and a drawing callback to the main loop. The graphics and
 * the game are made after the window and so are destroyed before it.
 */
#include "app/CommandLine.h"
#include "engine/base/Errors.h"
#include "engine/host/MainLoop.h"
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"

#include <cstdlib>
#include <random>

namespace {

std::string userDataFolder()
{
    // An unset, empty or relative XDG_DATA_HOME is passed over in favour of the home folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/velvet-comet";
    if (const char* home = std::getenv("HOME"))
        return std::string(home) + "/.local/share/velvet-comet";
    throw engine::StartError("there is no home folder to save in: give --data-dir");
}

int play(const app::CommandLine& i_Line)
{
    app::Options options = i_Line.Run;
    if (options.DataFolder.empty())
        options.DataFolder = userDataFolder();
    options.Seed = std::random_device()();
    options.IsDevelopment = VELVET_DEVELOPMENT;
    options.UsesDesktop = true;

    const engine::Window window("Velvet Comet", i_Line.WindowSize);
    // The window may differ from the size asked for, so its real size in pixels replaces the one
    // read from the command line.
    options.ScreenSize = window.PixelSize();
    engine::Graphics graphics;
    app::Application game(options);
    engine::RunMainLoop(window, game, [&] { graphics.Draw(); });
    return EXIT_SUCCESS;
}

}  // namespace

int main(int i_Count, char** i_Arguments)
{
    const app::CommandLine line = app::ReadCommandLine(app::eProgram::Game, i_Count, i_Arguments);
    // With an exit code already set, no window is opened.
    return line.ExitCode ? *line.ExitCode : app::ReportFailures([&] { return play(line); });
}
