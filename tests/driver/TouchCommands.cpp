/*
 * Adds a command that taps a named object, and one that lets the Monkey play for the given seconds
 * and answers with the number of its actions.
 */
#include "driver/Commands.h"
#include "driver/Monkey.h"
#include "driver/SceneQueries.h"
#include "driver/Touching.h"

using namespace engine;

namespace driver {
namespace {

void tap(Driver& io_Driver, Arguments& io_Arguments, Json&)
{
    Tap(io_Driver, RequireObject(io_Arguments.Rest()));
}

void monkey(Driver& io_Driver, Arguments& io_Arguments, Json& o_Answer)
{
    Monkey monkey(io_Driver);
    monkey.Play(io_Arguments.Number());
    o_Answer.Set("actions", monkey.ActionCount());
}

}  // namespace

void AddTouchCommands(Commands& io_Commands)
{
    io_Commands["tap"] = tap;
    io_Commands["monkey"] = monkey;
}

}  // namespace driver
