#pragma once

#include "content/hall/HallLayout.h"
#include "content/kit/Theme.h"
#include "engine/scene/SceneObject.h"

class ActivatePanel;

namespace content {

struct PadLook {
    engine::Vec2 At;
    eHue Hue = eHue::Violet;
    engine::Color Tint;
    std::string_view FloorIcon;  ///< Optional.
    std::string_view Preview;
    std::string_view Label;
    std::string_view Caption;
    float Scale = 1;           ///< Of the mark on the floor.
    bool IsSignAbove = false;  ///< On the screen; for a pad with furniture or a wall in front of it.
};

/// A canvas at that point of the world that squarely faces the hall's camera.
engine::SceneObject* AddSign(engine::SceneObject* i_Parent, const engine::Vec3& i_Position, const CameraPlan& i_Camera);
/// A canvas that lies on the floor, 200 units across, with its top towards its parent's front.
engine::SceneObject* AddFloorMark(engine::SceneObject* i_Parent, std::string i_Name, float i_Metres);

/// Gives a pad its triggers, its mark on the floor and its sign.
void DressPad(ActivatePanel* io_Pad, const PadLook& i_Look, const CameraPlan& i_Camera);

template <class T>
T* AddPad(engine::SceneObject* i_Parent, std::string i_Name, const PadLook& i_Look, const CameraPlan& i_Camera)
{
    T* pad = i_Parent->AddChild(std::move(i_Name))->Add<T>();
    DressPad(pad, i_Look, i_Camera);
    return pad;
}

}  // namespace content
