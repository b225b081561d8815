/*
 * Commands that reach the game from outside: its stored preferences, raw touches, pausing,
 * restarts and the pace of time. The preferences can be read and written before the game runs,
 * through a store opened just for that one command. The rest act on the running game, which
 * Driver::Execute has started by then.
 */
#include "driver/Commands.h"
#include "engine/base/Errors.h"
#include "engine/scene/Input.h"
#include "engine/storage/Prefs.h"

#include <chrono>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

using namespace engine;

namespace driver {
namespace {

// Before the game starts, a bare run holds the store open.
void withPrefs(Driver& io_Driver, const std::function<void()>& i_Use)
{
    if (io_Driver.IsStarted())
        return i_Use();
    // Has to outlive i_Use, and is gone on return, so that the game can later open the store
    // itself.
    const Runtime run(io_Driver.Options());
    Prefs::Open();
    i_Use();
}

Json toJson(const PrefValue& i_Value)
{
    return std::visit([](const auto& i_Held) { return Json(i_Held); }, i_Value);
}

// The text is JSON, so a text value needs its quotes. An integer is stored as an int and any other
// number as a float; malformed input becomes a Failure, which Execute turns into an answer.
PrefValue parsePref(const std::string& i_Text)
{
    try {
        const Json value = Json::Parse(i_Text, "value");
        if (value.IsText())
            return value.AsText();
        return value.IsInteger() ? PrefValue(value.AsInt()) : PrefValue(value.AsFloat());
    } catch (const DataError& error) {
        throw Failure(error.what());
    }
}

void get(Driver& io_Driver, Arguments& io_Arguments, Json& o_Answer)
{
    const std::string key = io_Arguments.Rest();
    // A missing key answers null, the same word that deletes a key in set.
    withPrefs(io_Driver, [&] { o_Answer.Set("value", Prefs::Has(key) ? toJson(Prefs::All().at(key)) : Json()); });
}

void set(Driver& io_Driver, Arguments& io_Arguments, Json&)
{
    // The key is a single word here, since the value takes the rest of the line.
    const std::string key = io_Arguments.Word();
    const std::string value = io_Arguments.Rest();
    withPrefs(io_Driver, [&] { value == "null" ? Prefs::Delete(key) : Prefs::Set(key, parsePref(value)); });
}

void touch(Driver& io_Driver, Arguments& io_Arguments, Json&)
{
    constexpr eTouchPhase k_Phases[] = {eTouchPhase::Began, eTouchPhase::Moved, eTouchPhase::Ended};
    Touch touch{k_Phases[io_Arguments.Choice({"down", "move", "up"})]};
    // Two statements, so that x is surely read before y. "touch down 270 480" uses finger 0; a
    // fourth argument names another.
    touch.Position.x = static_cast<float>(io_Arguments.Number());
    touch.Position.y = static_cast<float>(io_Arguments.Number());
    touch.Finger = io_Arguments.IsEmpty() ? 0 : static_cast<int>(io_Arguments.Number());
    Input::Push(touch);
    // One frame for each touch, so the game handles it before the next command.
    io_Driver.Frame();
}

void setPaused(Driver& io_Driver, bool i_IsPaused)
{
    // Focus changes before the pause in both directions: lost and then paused, regained and then
    // resumed.
    io_Driver.Game().SetFocused(!i_IsPaused);
    io_Driver.Game().SetPaused(i_IsPaused);
}

// Appends a line for each batch of changes that leaves for the disk: {"t": nanoseconds on the monotonic clock,
// "c": {key: value, or null for a deleted one}}. Written straight to the file, so that a killed process keeps it.
void record(Driver& io_Driver, Arguments& io_Arguments, Json&)
{
    const std::string path = io_Arguments.Rest();
    // Appends, so several runs can share one file.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0)
        throw Failure(fmt::format("cannot write to {}", path));
    // Captures the descriptor by value, as the closure is used long after this command returns and
    // again after each restart.
    const auto onSubmit = [file](const PrefChanges& i_Changes) {
        Json changes = Json::Object({});
        for (const auto& [key, value] : i_Changes)
            changes.Set(key, value ? toJson(*value) : Json());
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        const std::string line =
            Json::Object({{"t", std::chrono::nanoseconds(now).count()}, {"c", changes}}).Dump() + "\n";
        // The whole line goes out in one call. A failed or short write is reported on stderr, and
        // the play goes on.
        if (write(file, line.data(), line.size()) != std::ssize(line))
            std::perror("record");
    };
    io_Driver.Keep("record", [onSubmit] { Prefs::Watch(onSubmit); });
}

void restart(Driver& io_Driver, Arguments&, Json&)
{
    // The new game gets the same data folder and the kept settings, while virtual time runs on.
    io_Driver.Quit();
    io_Driver.Game();
}

}  // namespace

void AddLifeCycleCommands(Commands& io_Commands)
{
    io_Commands["get"] = get;
    io_Commands["set"] = set;
    io_Commands["touch"] = touch;
    io_Commands["restart"] = restart;
    io_Commands["record"] = record;
    io_Commands["pace"] = [](Driver& io_Driver, Arguments& io_Arguments, Json&) {
        io_Driver.SetRealTime(io_Arguments.Choice({"fast", "real"}) == 1);
    };
    io_Commands["wait"] = [](Driver& io_Driver, Arguments& io_Arguments, Json&) {
        io_Driver.Wait(io_Arguments.Number());
    };
    // Moves only the wall clock and runs no frame: "clock 600" lets the game find itself ten
    // minutes later.
    io_Commands["clock"] = [](Driver& io_Driver, Arguments& io_Arguments, Json&) {
        io_Driver.MoveWallClock(io_Arguments.Number());
    };
    io_Commands["pause"] = [](Driver& io_Driver, Arguments&, Json&) { setPaused(io_Driver, true); };
    io_Commands["resume"] = [](Driver& io_Driver, Arguments&, Json&) { setPaused(io_Driver, false); };
}

}  // namespace driver
