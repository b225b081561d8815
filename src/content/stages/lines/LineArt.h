#pragma once

#include "content/GameScene.h"
#include "content/stages/StageFrame.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/stages/fever/FeverController.h"
#include "game/stages/lines/Line.h"
#include "game/stages/lines/LineStage.h"

// The pieces that the line stages are drawn from. Lengths are in world units.
namespace content {

namespace art {
inline constexpr int c_GUIDE_ORDER = -40;
inline constexpr int c_LINK_ORDER = -20;
inline constexpr int c_TRACK_ORDER = 0;
inline constexpr int c_TRAIL_ORDER = 1;
inline constexpr int c_DOT_ORDER = 3;
inline constexpr int c_HUB_ORDER = 20;
}  // namespace art

struct Pen {
    engine::Color Color;
    float Width = 0.02f;
    int Order = art::c_GUIDE_ORDER;
};

/// On a new child, through points that are local to it.
engine::LineRenderer* AddStroke(engine::SceneObject* i_Parent, std::vector<engine::Vec3> i_Points, const Pen& i_Pen);
/// Round the parent, that many degrees to either side of its y axis.
void AddArc(engine::SceneObject* i_Parent, float i_Radius, float i_HalfAngle, const Pen& i_Pen);
/// A glowing square picture on a new child.
engine::SpriteRenderer* AddLight(engine::SceneObject* i_Parent, std::string i_Name, engine::SpritePtr i_Sprite,
                                 float i_Size, int i_Order, engine::Color i_Color = engine::c_WHITE);
/// A soft pool of colour behind the art.
void AddHaze(engine::SceneObject* i_Parent, float i_Size, engine::Color i_Color);
/// A bead with a white-hot core, for its line to colour.
engine::SpriteRenderer* AddBead(engine::SceneObject* i_Parent, float i_Size);
/// The fever trail of a line, drawn by its tip.
void AddTrail(Project::LineBase* io_Line, engine::SceneObject* i_Tip, float i_Width, float i_Seconds);

/// A segment's object with its child "Lines".
engine::SceneObject* AddSegmentObject(const StageFrame& i_Frame, engine::Vec3 i_Position, engine::Vec3 i_Degrees);
/// The first segment's pose, turned clockwise about the stage's centre by that many quarters.
engine::SceneObject* AddTurnedSegment(const StageFrame& i_Frame, engine::Vec2 i_FirstPosition, float i_FirstDegrees,
                                      int i_Quarters);

/// The frame with the stage's controller on its root.
template <class Stage>
StageFrame AddLineStage(const GameScene& i_Scene, const StageLook& i_Look, engine::Builder i_BuildLine)
{
    const StageFrame frame = AddStageFrame(i_Scene, i_Look);
    frame.Root->Add<Stage>()->m_FeverController = frame.Fever;
    i_Scene.DefinePool(Stage::c_DESIGN.LinePool, {"Line", std::move(i_BuildLine)}, 0);
    return frame;
}

}  // namespace content
