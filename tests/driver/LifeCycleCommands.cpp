#include "driver/Commands.h"
#include "engine/base/Errors.h"
#include "engine/scene/Input.h"
#include "engine/storage/Prefs.h"

using namespace engine;

namespace driver {
namespace {

// Before the game starts, a bare run holds the store open.
void withPrefs(Driver& io_Driver, const std::function<void()>& i_Use)
{
    if (io_Driver.IsStarted())
        return i_Use();
    const Runtime run(io_Driver.Options());
    Prefs::Open();
    i_Use();
}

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
    withPrefs(io_Driver, [&] {
        const auto toJson = [](const auto& i_Value) { return Json(i_Value); };
        o_Answer.Set("value", Prefs::Has(key) ? std::visit(toJson, Prefs::All().at(key)) : Json());
    });
}

void set(Driver& io_Driver, Arguments& io_Arguments, Json&)
{
    const std::string key = io_Arguments.Word();
    const std::string value = io_Arguments.Rest();
    withPrefs(io_Driver, [&] { value == "null" ? Prefs::Delete(key) : Prefs::Set(key, parsePref(value)); });
}

void touch(Driver& io_Driver, Arguments& io_Arguments, Json&)
{
    constexpr eTouchPhase k_Phases[] = {eTouchPhase::Began, eTouchPhase::Moved, eTouchPhase::Ended};
    Touch touch{k_Phases[io_Arguments.Choice({"down", "move", "up"})]};
    touch.Position.x = static_cast<float>(io_Arguments.Number());
    touch.Position.y = static_cast<float>(io_Arguments.Number());
    touch.Finger = io_Arguments.IsEmpty() ? 0 : static_cast<int>(io_Arguments.Number());
    Input::Push(touch);
    io_Driver.Frame();
}

void setPaused(Driver& io_Driver, bool i_IsPaused)
{
    io_Driver.Game().SetFocused(!i_IsPaused);
    io_Driver.Game().SetPaused(i_IsPaused);
}

void restart(Driver& io_Driver, Arguments&, Json&)
{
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
    io_Commands["wait"] = [](Driver& io_Driver, Arguments& io_Arguments, Json&) {
        io_Driver.Wait(io_Arguments.Number());
    };
    io_Commands["clock"] = [](Driver& io_Driver, Arguments& io_Arguments, Json&) {
        io_Driver.MoveWallClock(io_Arguments.Number());
    };
    io_Commands["pause"] = [](Driver& io_Driver, Arguments&, Json&) { setPaused(io_Driver, true); };
    io_Commands["resume"] = [](Driver& io_Driver, Arguments&, Json&) { setPaused(io_Driver, false); };
}

}  // namespace driver
