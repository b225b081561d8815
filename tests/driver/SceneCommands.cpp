/*
 * Adds the commands that report on the scene: one object, the active objects below another, or
 * totals for the whole program. The first two share describe, so their entries have the same
 * fields. The totals combine counters of the scene, the scheduler, the tweens and the hall with a
 * hash of the state.
 */
#include "driver/Commands.h"
#include "driver/HallQueries.h"
#include "driver/SceneQueries.h"
#include "driver/Touching.h"
#include "engine/base/Serialize.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

#include <fstream>
#include <unistd.h>

using namespace engine;

namespace driver {
namespace {

void describe(const SceneObject& i_Object, Json& o_Json)
{
    o_Json.Set("path", i_Object.Path());
    o_Json.Set("active", i_Object.IsActive());
    o_Json.Set("position", ToJson(i_Object.Position()));
    // There is no pixel for an object behind the camera. The key is then set to an empty value, so
    // that it is present either way.
    const auto pixel = ScreenPosition(i_Object);
    o_Json.Set("screen", pixel ? ToJson(*pixel) : Json());
    const auto* label = i_Object.GetInChildren<Text>(eSearch::ActiveOnly);
    o_Json.Set("text", label ? Json(label->GetText()) : Json());
}

void find(Driver&, Arguments& io_Arguments, Json& o_Answer)
{
    describe(RequireObject(io_Arguments.Rest()), o_Answer);
}

void tree(Driver&, Arguments& io_Arguments, Json& o_Answer)
{
    SceneObject& root = RequireObject(io_Arguments.Rest());
    Json objects = Json::Array();
    root.ForEachObject(eSearch::ActiveOnly, [&](const SceneObject& i_Object) {
        // The walk also visits the root itself, which does not belong in its own list.
        if (&i_Object == &root || !i_Object.IsActive())
            return;
        Json entry = Json::Object();
        describe(i_Object, entry);
        objects.Append(std::move(entry));
    });
    o_Answer.Set("objects", std::move(objects));
}

/// Resident, in megabytes.
double memoryInUse()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    // The second number of statm counts pages. 25,000 pages of 4096 bytes are 102,400,000 bytes,
    // which become 1024 and then 102.4, so a megabyte here is a million bytes.
    return std::round(static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e5) / 10;
}

void stats(Driver& io_Driver, Arguments&, Json& o_Answer)
{
    int objects = 0;
    Scenes::ForEachObject(eSearch::All, [&](const SceneObject&) { ++objects; });
    o_Answer.Set("seconds", io_Driver.Seconds());
    o_Answer.Set("errors", io_Driver.ErrorCount());
    o_Answer.Set("objects", objects);
    o_Answer.Set("tweens", tween::ActiveCount());
    o_Answer.Set("calls", Scheduler::Get().CallCount());
    o_Answer.Set("routines", Scheduler::Get().RoutineCount());
    o_Answer.Set("handlers", s_HandlerCount);
    o_Answer.Set("customers", CustomerCount());
    o_Answer.Set("pickups", static_cast<int>(PickupsOnFloor().size()));
    o_Answer.Set("stuck", StuckCustomerCount());
    o_Answer.Set("memory", memoryInUse());
    // Sent as text of 16 digits, since a JSON number read as a double is exact only up to 53 bits.
    o_Answer.Set("hash", fmt::format("{:016x}", StateHash()));
}

}  // namespace

void AddSceneCommands(Commands& io_Commands)
{
    io_Commands["find"] = find;
    io_Commands["tree"] = tree;
    io_Commands["stats"] = stats;
}

}  // namespace driver
