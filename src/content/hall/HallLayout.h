#pragma once

#include "engine/base/Math.h"
#include "game/hall/food/FoodItem.h"

#include <optional>

namespace engine {
class Json;
}

// The floor plan, config/HallLayout.json. A place is x and z in metres.
namespace content {

constexpr engine::Vec3 OnFloor(engine::Vec2 i_Place, float i_Height = 0)
{
    return {i_Place.x, i_Height, i_Place.y};
}

/// How the food's model and icon are named: "corn".
std::string FoodAssetName(eFoodType i_Food);

struct Span {
    engine::Vec2 From;
    engine::Vec2 To;
};

struct Furniture {
    std::string Model;
    engine::Vec2 At;
    float Heading = 180;  ///< Of the model alone. This one faces the camera.
    engine::Vec3 Size;    ///< Of its collider, in the world's axes; zero for none.
    std::string Animation;
};

struct GatePlan : Furniture {
    int Unlocks = 0;
};

/// Furniture that the player works or customers line up at.
struct StationPlan : Furniture {
    engine::Vec2 Pad;
    engine::Vec2 Queue;
    bool IsSignAbove = false;  ///< Its pads' signs, for pads with furniture or a wall in front of them.
};

BOOST_DEFINE_ENUM_CLASS(eUnlockKind, Machine, Stand, Table)

struct UnlockPlan : StationPlan {
    eUnlockKind Kind{};
    int Id = 0;
    eFoodType Food{};
    std::string Label;
    engine::Vec2 BuyPad;
    std::vector<engine::Vec2> Seats;
    bool IsTutorial = false;

    void Check(const engine::Json& i_Json) const;
};

struct CameraPlan {
    float Pitch = 0;
    float Yaw = 0;
    float Distance = 0;
    float FieldOfView = 0;
    float Damping = 0;
    float LookAhead = 0;  ///< How far beyond the player the middle of the view lies.

    engine::Quat Rotation() const { return engine::Euler(Pitch, Yaw, 0); }
};

struct HallLayout {
    std::vector<std::string> Models;
    Span WalkArea;
    CameraPlan Camera;
    engine::Vec2 PlayerStart;
    std::vector<std::string> PlayerModels;  ///< By the skin's id.
    std::vector<std::string> CustomerModels;
    std::vector<engine::Vec2> SpawnPoints;
    engine::Vec2 ExitPoint;
    std::vector<Span> Walls;
    std::vector<Span> Fences;  ///< Walls that stop the player alone: customers walk through them.
    std::vector<Furniture> Doors;
    std::vector<GatePlan> Gates;
    StationPlan Counter;
    StationPlan Converter;
    std::string SeatModel;
    std::string ForSaleModel;
    std::string LockedModel;
    std::vector<UnlockPlan> Unlocks;
    std::vector<Furniture> Props;

    /// Throws DataError.
    static HallLayout Load();
    void Check(const engine::Json& i_Json) const;
};

}  // namespace content
