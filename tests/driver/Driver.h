#pragma once

#include "app/Application.h"
#include "engine/base/Json.h"

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>

class Offscreen;
class TempFolder;

namespace driver {

/// A command could not do what it was asked.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What follows a command's name. Taking what is not there throws Failure.
class Arguments {
public:
    explicit Arguments(std::string_view i_Text) : m_Text(i_Text) {}

    bool IsEmpty() const;
    std::string Word();
    double Number();
    /// The next word's place among the choices.
    int Choice(std::initializer_list<std::string_view> i_Choices);
    std::string Rest();

private:
    std::string_view m_Text;
};

class Driver;
/// Adds its results to the answer, or throws.
using Command = void (*)(Driver&, Arguments&, engine::Json& o_Answer);
using Commands = std::map<std::string, Command, std::less<>>;

/// Runs the real game on a virtual clock, by the commands of docs/testing.md.
class Driver {
public:
    static constexpr float c_FRAME = 1.f / 60;

    /// Without a data folder in the options it uses a fresh one.
    explicit Driver(const app::Options& i_Options);
    ~Driver();

    /// Answers {"ok":true,...} or {"ok":false,"error":"..."}. Only a bad asset or data folder throws.
    engine::Json Execute(std::string_view i_Line);
    /// Commands one a line; gives the last answer, and throws Failure at the first that fails.
    engine::Json RunScript(std::string_view i_Script);

    bool IsStarted() const { return m_Game != nullptr; }
    /// Starts the game when it is not running.
    app::Application& Game();
    void Quit();
    const app::Options& Options() const { return m_Options; }

    /// Opened on first use: a play without pictures needs no graphics.
    Offscreen& Graphics();
    void Frame(const std::function<void()>& i_Draw = {});
    void Wait(double i_Seconds);
    /// Virtual seconds since the driver began, over all restarts.
    double Seconds() const { return static_cast<double>(m_FrameCount) / 60; }
    void MoveWallClock(double i_Seconds) { m_ClockOffset += i_Seconds; }
    /// From now on, whether each frame waits until its time has come on the real clock.
    void SetRealTime(bool i_IsRealTime);

    /// Exceptions caught in the game, over all restarts.
    int ErrorCount() const { return m_ErrorCount; }
    /// Applies a setting of the outside world now and after each restart, in place of the last one of that name.
    void Keep(const std::string& i_Name, std::function<void()> i_Apply);

private:
    app::Options m_Options;
    std::unique_ptr<TempFolder> m_TempFolder;
    std::map<std::string, std::function<void()>> m_Settings;
    int64_t m_FrameCount = 0;
    double m_ClockOffset = 0;
    int m_ErrorCount = 0;
    std::optional<std::chrono::steady_clock::time_point> m_RealStart;
    int64_t m_RealStartFrame = 0;
    std::unique_ptr<Offscreen> m_Graphics;
    std::unique_ptr<app::Application> m_Game;
};

}  // namespace driver
