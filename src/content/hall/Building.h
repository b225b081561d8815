#pragma once

#include "content/hall/HallLayout.h"

namespace content {

/// The layers of the hall's colliders. Scenery is on layer 0.
namespace layer {
inline constexpr int c_SCENERY = 0;
inline constexpr int c_PLAYER = 8;
inline constexpr int c_CUSTOMER = 9;
inline constexpr int c_PICKUP = 10;
inline constexpr int c_COLLECTOR = 11;
inline constexpr int c_PAD = 12;
inline constexpr int c_DOOR = 13;
}  // namespace layer

/// The floor, the walls, the doors, the gates and the decoration, and which layers meet among them.
void AddBuilding(engine::SceneObject* i_Hall, const HallLayout& i_Layout);

/// An unturned object at the furniture's place, with its collider.
engine::SceneObject* AddFootprint(engine::SceneObject* i_Parent, std::string i_Name, const Furniture& i_Plan);
/// The furniture's model at its parent's place, turned, and animated by that controller if one is named.
engine::SceneObject* AddLook(engine::SceneObject* i_Parent, const Furniture& i_Plan, std::string_view i_Animation);

/// Throws confetti from the root's parent at the moment the root is switched off.
void CelebrateEndOf(engine::SceneObject* i_Root);

}  // namespace content
