/*
 * Turns lines of text into actions on a game that runs on a virtual clock. Execute splits off the
 * command's name, starts the game if needed and lets the command fill in the answer; RunScript
 * does this line by line. Time is the count of frames: Frame moves it on by a sixtieth of a
 * second, and the game's wall clock is derived from it. The frame count, clock offset, error count
 * and kept settings belong to the driver and not to the game, so they outlast Quit and the next
 * Game.
 */
#include "driver/Driver.h"

#include "driver/Commands.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "support/Offscreen.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <thread>

using namespace engine;

namespace driver {
namespace {

// 2026-03-02 09:00 UTC: a morning, so that a long play stays within one day.
constexpr double c_FIRST_WALL_TIME = 1'772'442'000;
constexpr std::string_view k_Blanks = " \t\r";

// Built on first use. A new group of commands has to be added to this list to be found; if two
// groups use one name, the later one wins.
const Commands& commands()
{
    static const Commands s_Commands = [] {
        Commands all;
        AddDeviceCommands(all);
        AddFlowCommands(all);
        AddLifeCycleCommands(all);
        AddPictureCommands(all);
        AddPlayCommands(all);
        AddMonetisationCommands(all);
        AddSceneCommands(all);
        AddTouchCommands(all);
        return all;
    }();
    return s_Commands;
}

}  // namespace

bool Arguments::IsEmpty() const
{
    return m_Text.find_first_not_of(k_Blanks) == std::string_view::npos;
}

// Leaves the blank after the word in place for the next call to skip: "  wait 2" gives "wait" and
// leaves " 2".
std::string Arguments::Word()
{
    if (IsEmpty())
        throw Failure("an argument is missing");
    m_Text.remove_prefix(m_Text.find_first_not_of(k_Blanks));
    const std::string_view word = m_Text.substr(0, m_Text.find_first_of(k_Blanks));
    m_Text.remove_prefix(word.size());
    return std::string(word);
}

double Arguments::Number()
{
    const std::string word = Word();
    const auto number = ParseReal(word, Culture::Invariant());
    // ParseReal may yield an infinity or NaN, which would spoil waits and positions.
    if (!number || !std::isfinite(*number))
        throw Failure(fmt::format("'{}' is not a number", word));
    return *number;
}

int Arguments::Choice(std::initializer_list<std::string_view> i_Choices)
{
    const auto* found = std::ranges::find(i_Choices, Word());
    if (found == i_Choices.end())
        throw Failure(fmt::format("expected {}", fmt::join(i_Choices, "|")));
    return static_cast<int>(found - i_Choices.begin());
}

std::string Arguments::Rest()
{
    const std::string first = Word();
    const std::string_view rest = std::exchange(m_Text, {});
    // Blanks inside stay and those at the end go, a carriage return included: "a  b \r" gives "a
    // b". With nothing after the first word, find_last_not_of gives npos, and npos + 1 wraps to 0,
    // an empty tail.
    return first + std::string(rest.substr(0, rest.find_last_not_of(k_Blanks) + 1));
}

Driver::Driver(const app::Options& i_Options) : m_Options(i_Options)
{
    if (m_Options.DataFolder.empty()) {
        // The folder belongs to the driver, so a restarted game finds what the last one saved.
        m_TempFolder = std::make_unique<TempFolder>();
        m_Options.DataFolder = m_TempFolder->Path();
    }
    // The closure holds this, so the driver must stay where it was built.
    m_Options.WallClock = [this] { return c_FIRST_WALL_TIME + Seconds() + m_ClockOffset; };
}

// Defined here because the header only declares Offscreen and TempFolder. The game is the last
// member and so goes first, while the graphics and the folder still exist.
Driver::~Driver() = default;

Json Driver::Execute(std::string_view i_Line)
{
    try {
        Arguments arguments(i_Line);
        const std::string name = arguments.Word();
        const auto command = commands().find(name);
        if (command == commands().end())
            throw Failure(fmt::format("there is no command '{}'", name));
        // These two also work on the store before the game starts, so that a script can prepare
        // what the game will load.
        if (name != "get" && name != "set")
            Game();
        Json answer = Json::Object({{"ok", true}});
        command->second(*this, arguments, answer);
        return answer;
    } catch (const Failure& failure) {
        return Json::Object({{"ok", false}, {"error", failure.what()}});
    } catch (const UsageError& error) {
        return Json::Object({{"ok", false}, {"error", error.what()}});
    }
}

Json Driver::RunScript(std::string_view i_Script)
{
    Json answer;
    while (!i_Script.empty()) {
        const std::string_view line = i_Script.substr(0, i_Script.find('\n'));
        // The last line may lack its newline, and min keeps the step within the text.
        i_Script.remove_prefix(std::min(line.size() + 1, i_Script.size()));
        if (Arguments(line).IsEmpty())
            continue;
        answer = Execute(line);
        if (!answer["ok"].AsBool())
            throw Failure(fmt::format("{}: {}", Arguments(line).Rest(), answer["error"].AsText()));
    }
    return answer;
}

app::Application& Driver::Game()
{
    if (m_Game)
        return *m_Game;
    m_Game = std::make_unique<app::Application>(m_Options);
    Log::SetListener([this](eLogLevel i_Level, std::string_view i_Line) {
        // Counts exceptions alone, though plain errors are printed too.
        m_ErrorCount += i_Level == eLogLevel::Exception;
        if (i_Level >= eLogLevel::Error)
            fmt::print(stderr, "[{:.2f} s] {}\n", Seconds(), i_Line);
    });
    // m_Game is already set here, so a setting that calls Game() gets this game and does not start
    // another.
    for (const auto& [name, apply] : m_Settings)
        apply();
    return *m_Game;
}

void Driver::Quit()
{
    m_Game.reset();
}

Offscreen& Driver::Graphics()
{
    if (!m_Graphics)
        m_Graphics = std::make_unique<Offscreen>();
    return *m_Graphics;
}

void Driver::Frame(const std::function<void()>& i_Draw)
{
    ++m_FrameCount;
    // Each frame is due at a time counted from the start of real time, not from the frame before.
    // After a slow frame the next ones do not sleep until the delay is made up.
    if (m_RealStart)
        std::this_thread::sleep_until(*m_RealStart +
                                      (m_FrameCount - m_RealStartFrame) * std::chrono::duration<double>(c_FRAME));
    Game().Frame(c_FRAME, i_Draw);
}

void Driver::SetRealTime(bool i_IsRealTime)
{
    m_RealStart.reset();
    if (i_IsRealTime)
        m_RealStart = std::chrono::steady_clock::now();
    m_RealStartFrame = m_FrameCount;
}

void Driver::Wait(double i_Seconds)
{
    // Rounds to whole frames: 0.5 s is 30 frames, 0.008 s is none, and a negative time does
    // nothing.
    for (auto frames = std::llround(i_Seconds / c_FRAME); frames > 0; --frames)
        Frame();
}

void Driver::Keep(const std::string& i_Name, std::function<void()> i_Apply)
{
    Game();
    // Applied before it is stored: if it throws, the former setting of that name stays. Game()
    // comes first so that a fresh start does not apply it twice.
    i_Apply();
    m_Settings[i_Name] = std::move(i_Apply);
}

}  // namespace driver
