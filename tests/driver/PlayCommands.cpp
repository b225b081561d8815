/*
 * Adds the commands that send a test player to an object or towards a goal of the game, and answer
 * with the driver's seconds that it took. Each run makes a new TestPlayer. A goal that is not
 * reached leaves by an exception, before the answer is filled in.
 */
#include "driver/Commands.h"
#include "driver/SceneQueries.h"
#include "driver/TestPlayer.h"

using namespace engine;

namespace driver {
namespace {

void walk(Driver& io_Driver, Arguments& io_Arguments, Json& o_Answer)
{
    TestPlayer player(io_Driver);
    // Read after the player is made, so the start script that its constructor runs is not counted.
    const double start = io_Driver.Seconds();
    const SceneObject& goal = RequireObject(io_Arguments.Rest());
    if (!player.WalkTo(goal))
        throw Failure("the player did not get to " + goal.Path() + ": the hall is covered, or the way is barred");
    o_Answer.Set("seconds", io_Driver.Seconds() - start);
}

void play(Driver& io_Driver, Arguments& io_Arguments, Json& o_Answer)
{
    // The switch compares these with the result of Choice, so they must keep the order of the
    // words below.
    enum eGoal { Hall, Tutorial, Unlocks, Enter, Stage, All, Sweep };
    const int goal = io_Arguments.Choice({"hall", "tutorial", "unlocks", "enter", "stage", "all", "sweep"});
    TestPlayer player(io_Driver);
    const double start = io_Driver.Seconds();
    switch (goal) {
    case Hall: player.ReachHall(); break;
    case Tutorial: player.FinishTutorial(); break;
    case Unlocks: player.Unlock(static_cast<int>(io_Arguments.Number())); break;
    case Enter: player.StartStage(static_cast<int>(io_Arguments.Number())); break;
    case Stage: player.CompleteStage(static_cast<int>(io_Arguments.Number())); break;
    case All: player.CompleteGame(); break;
    case Sweep: player.Sweep(); break;
    }
    o_Answer.Set("seconds", io_Driver.Seconds() - start);
    o_Answer.Set("marks", player.Marks());
}

}  // namespace

void AddPlayCommands(Commands& io_Commands)
{
    io_Commands["play"] = play;
    io_Commands["walk"] = walk;
}

}  // namespace driver
