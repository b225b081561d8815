/*
 * Runs commands from standard input, one per line, on a single driver and prints a JSON answer for
 * each, skipping lines without arguments.
 */
#include "app/CommandLine.h"
#include "driver/Driver.h"

#include <iostream>

namespace {

int drive(const app::Options& i_Options)
{
    driver::Driver driver(i_Options);
    bool hasFailed = false;
    for (std::string line; std::getline(std::cin, line);) {
        if (driver::Arguments(line).IsEmpty())
            continue;
        const engine::Json answer = driver.Execute(line);
        // Sticks once set: a later success does not clear it, and the loop still carries on after
        // a failure.
        hasFailed |= !answer["ok"].AsBool();
        std::cout << answer.Dump() << std::endl;
    }
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int i_Count, char** i_Arguments)
{
    const app::CommandLine line = app::ReadCommandLine(app::eProgram::Driver, i_Count, i_Arguments);
    return line.ExitCode ? *line.ExitCode : app::ReportFailures([&] { return drive(line.Run); });
}
