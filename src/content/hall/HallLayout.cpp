/*
 * Reads the floor plan from JSON into plain structs and states the rules that a plan must keep.
 * The descriptions below tell the reader which fields each struct has, and the Check methods name
 * the faulty field when a rule is broken.
 */
#include "content/hall/HallLayout.h"

#include "engine/base/Files.h"
#include "engine/base/Serialize.h"
#include "game/hall/config/GlobalMapParameters.h"

using namespace engine;

namespace content {

// Each description gives the bases and then the struct's own fields. A field added to a struct
// must be added to its list too, or it is not read. Naming the base is what lets a gate also take
// Model, At and the rest of Furniture.
BOOST_DESCRIBE_STRUCT(Span, (), (From, To))
BOOST_DESCRIBE_STRUCT(Furniture, (), (Model, At, Heading, Size, Animation))
BOOST_DESCRIBE_STRUCT(GatePlan, (Furniture), (Unlocks))
BOOST_DESCRIBE_STRUCT(StationPlan, (Furniture), (Pad, Queue, IsSignAbove))
BOOST_DESCRIBE_STRUCT(UnlockPlan, (StationPlan), (Kind, Id, Food, Label, BuyPad, Seats, IsTutorial))
BOOST_DESCRIBE_STRUCT(CameraPlan, (), (Pitch, Yaw, Distance, FieldOfView, Damping, LookAhead))
BOOST_DESCRIBE_STRUCT(HallLayout, (),
                      (Models, WalkArea, Camera, PlayerStart, PlayerModels, CustomerModels, SpawnPoints, ExitPoint,
                       Walls, Fences, Doors, Gates, Counter, Converter, SeatModel, ForSaleModel, LockedModel, Unlocks,
                       Props))

std::string FoodAssetName(eFoodType i_Food)
{
    // Only the first letter changes: Corn becomes "corn".
    std::string name = EnumName(i_Food);
    name.front() = static_cast<char>(std::tolower(name.front()));
    return name;
}

void UnlockPlan::Check(const Json& i_Json) const
{
    i_Json.Expect(Id >= 0 && Id < c_MACHINE_COUNT, "Id", "must be the id of a machine");
    // A stand or a table without seats is refused, while a machine may leave them out.
    i_Json.Expect(Kind == eUnlockKind::Machine || !Seats.empty(), "Seats", "must hold a place to eat");
}

void HallLayout::Check(const Json& i_Json) const
{
    i_Json.Expect(!SpawnPoints.empty(), "SpawnPoints", "must not be empty");
    i_Json.Expect(!CustomerModels.empty(), "CustomerModels", "must not be empty");
    // The count is checked before front() is called below, which must not happen on an empty list.
    i_Json.Expect(std::ssize(Unlocks) == c_UNLOCK_COUNT, "Unlocks", "must hold one item for each unlock price");
    i_Json.Expect(Unlocks.front().Kind == eUnlockKind::Machine, "Unlocks", "must begin with a machine");
}

HallLayout HallLayout::Load()
{
    return FromJson<HallLayout>(Assets::LoadJson("config/HallLayout.json"));
}

}  // namespace content
