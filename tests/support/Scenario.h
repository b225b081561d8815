#pragma once

#include "driver/Driver.h"

#include <gtest/gtest.h>

/// What `drive --debug` starts.
inline app::Options DebugRun()
{
    app::Options options;
    options.IsDevelopment = options.ForcesDebugMode = true;
    return options;
}

/// The real game on a fresh folder. A scenario fails on a failed command and on any exception in the game.
/// Name the suite of one that plays for many minutes Long...: the sanitizer run leaves those out.
class Scenario : public testing::Test {
protected:
    explicit Scenario(const app::Options& i_Options = {}) : m_Driver(i_Options) {}
    void TearDown() override { EXPECT_EQ(m_Driver.ErrorCount(), 0); }

    /// Runs commands, one a line, and gives the last answer. Throws at the first that fails.
    engine::Json Do(std::string_view i_Script) { return m_Driver.RunScript(i_Script); }
    bool Fails(std::string_view i_Command) { return !m_Driver.Execute(i_Command)["ok"].AsBool(); }
    engine::Json Stored(const std::string& i_Key) { return Do("get " + i_Key)["value"]; }

    driver::Driver m_Driver;
};
