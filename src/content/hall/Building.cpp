/*
 * Turns the floor plan into scene objects: blocks for the floor, walls and fences, swinging doors,
 * gates tied to unlocks, and props. AddBuilding sets the collision layers and the navigation
 * surface first, then hangs everything under one "Building" object. Colliders and pictures are
 * kept apart: blocks carry no model, while AddFootprint makes an unturned collider and AddLook
 * puts the turned model beneath it. Gates use that same pair and add a sign and confetti.
 */
#include "content/hall/Building.h"

#include "content/hall/Pads.h"
#include "content/kit/Kit.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "game/hall/player/Door.h"
#include "game/hall/unlocks/UnlockArea.h"
#include "game/hall/view/Decorations.h"

using namespace engine;

namespace content {
namespace {

constexpr float c_WALL_THICKNESS = 0.4f;
/// Far above the walls that are drawn, so that no pickup is thrown out of the player's reach.
constexpr float c_BARRIER_HEIGHT = 6;
constexpr float c_FLOOR_THICKNESS = 2;
// A little more than the 0.3 body radius in People.cpp, so that paths keep a walking body clear of
// what it passes. Change the two together.
constexpr float c_PATH_CLEARANCE = 0.35f;
constexpr float c_WING_GAP = 0.05f;
// Light against the player's mass of 10, so that a wing gives way when walked into.
constexpr float c_WING_MASS = 0.3f;
constexpr float c_GATE_SIGN_HEIGHT = 2.2f;
/// Over the barrier's right half, clear of the cabinet beside it: seen from the doors, the middle of the gate lies
/// under the shop's buttons.
constexpr float c_GATE_SIGN_SHIFT = 1.7f;

class BurstOnHide final : public Component {
public:
    explicit BurstOnHide(ParticleSystem* i_Burst) : m_Burst(i_Burst) {}

private:
    void DisableHook() override
    {
        // The hook also runs when a parent is switched off, for instance as the whole hall is
        // hidden. The object is then still active in itself, and no confetti is thrown.
        if (!Owner()->IsActiveSelf())
            m_Burst->Play();
    }

    Ref<ParticleSystem> m_Burst;
};

void fillLayerTable()
{
    using namespace layer;
    // These layers start out meeting nothing, and the pairs below are the exceptions, so the
    // isolating has to come first. As a result customers meet doors but neither scenery, pads nor
    // the player, and pickups touch the collector but not the player's body.
    for (const int each : {c_PLAYER, c_CUSTOMER, c_PICKUP, c_COLLECTOR, c_PAD, c_DOOR})
        LayerTable::Isolate(each);
    for (const int other : {c_SCENERY, c_PAD, c_DOOR})
        LayerTable::SetMeet(c_PLAYER, other, true);
    for (const int other : {c_SCENERY, c_COLLECTOR})
        LayerTable::SetMeet(c_PICKUP, other, true);
    LayerTable::SetMeet(c_CUSTOMER, c_DOOR, true);
}

SceneObject* addBlock(SceneObject* i_Parent, std::string i_Name, const Span& i_Span, float i_Bottom, float i_Top)
{
    // The thickness is added along the span as well as across it: from (0, 0) to (4, 0) the block
    // is 4.4 by 0.4. Each end reaches 0.2 beyond its point, so two walls that share a corner point
    // close the corner. Thanks to the abs, the ends may come in either order.
    const Vec2 size = glm::abs(i_Span.To - i_Span.From) + c_WALL_THICKNESS;
    SceneObject* block =
        i_Parent->AddChild(std::move(i_Name), OnFloor((i_Span.From + i_Span.To) / 2.f, (i_Bottom + i_Top) / 2));
    block->Add<BoxCollider>(OnFloor(size, i_Top - i_Bottom));
    return block;
}

/// The side is -1 for the left wing and 1 for the right.
SceneObject* addWing(SceneObject* i_Door, std::string i_Name, const Furniture& i_Plan, float i_Side)
{
    const float half = i_Plan.Size.x / 2;
    // The wing's origin is its hinge, at the door's outer edge, and its collider reaches back
    // towards the middle. For a door 2 wide, the right wing hangs at x = 1 with a collider 0.95
    // wide, which covers 0.05 to 1 in the door's axes. The left wing mirrors it, leaving 0.1
    // between them so that they don't catch on each other.
    SceneObject* wing = i_Door->AddChild(std::move(i_Name), c_RIGHT * (half * i_Side));
    wing->SetTag(std::string(Door::k_Tag));
    // One model serves both wings. The right one is turned half round, so that it too reaches from
    // its hinge to the middle.
    AddModel(wing, i_Plan.Model)->SetLocalEuler({0, i_Side > 0 ? 180 : 0, 0});
    const Vec3 size{half - c_WING_GAP, i_Plan.Size.y, i_Plan.Size.z};
    wing->Add<BoxCollider>(size, Vec3(-i_Side * size.x / 2, size.y / 2, 0));
    wing->Add<Rigidbody>()->m_Mass = c_WING_MASS;
    wing->Add<HingeJoint>();
    return wing;
}

void addDoor(SceneObject* i_Parent, const Furniture& i_Plan)
{
    SceneObject* object = i_Parent->AddChild("Door", OnFloor(i_Plan.At));
    object->SetLayer(layer::c_DOOR);
    // Lets paths lead through the doorway, although the wings have colliders.
    object->Add<NavPassable>();
    auto* door = object->Add<Door>();
    door->m_LeftPart = addWing(object, "Left Wing", i_Plan, -1);
    door->m_RightPart = addWing(object, "Right Wing", i_Plan, 1);
}

void addGate(SceneObject* i_Parent, GatePlan i_Plan, const CameraPlan& i_Camera)
{
    SceneObject* object = i_Parent->AddChild("Gate", OnFloor(i_Plan.At));
    object->Add<NavPassable>();
    // The plan is taken by value so that its height can be raised here for the collider alone. The
    // caller's layout keeps its own.
    i_Plan.Size.y = c_BARRIER_HEIGHT;
    SceneObject* barrier = AddFootprint(object, "Barrier", i_Plan);
    AddLook(barrier, i_Plan, i_Plan.Animation);
    CelebrateEndOf(barrier);

    const Vec2 signAt = i_Plan.At + Vec2(c_GATE_SIGN_SHIFT, 0);
    SceneObject* sign = AddSign(barrier, OnFloor(signAt, c_GATE_SIGN_HEIGHT), i_Camera);
    Image* pill = AddPill(sign, "Pill", Middle(0, 0, 320, 96));
    AddIcon(pill, "Lock", Left(30, 6, 120), "icons/lock");

    // The area sits on the gate and not on the barrier, so it stays awake when the barrier is
    // switched off. The sign hangs from the barrier and goes with it.
    auto* area = object->Add<UnlockArea>();
    area->m_Root = barrier;
    area->m_Unlock = AddLabel(pill, "Unlock Text", Inset(90, 0, 24, 0), "");
    area->m_TargetUnlockAmount = i_Plan.Unlocks;
}

}  // namespace

SceneObject* AddFootprint(SceneObject* i_Parent, std::string i_Name, const Furniture& i_Plan)
{
    SceneObject* object = i_Parent->AddChild(std::move(i_Name));
    // A place in the world, whatever the parent's own place is. A gate at x = 5 passes the same
    // plan for its barrier, which lands at 5 and not at 10.
    object->SetPosition(OnFloor(i_Plan.At));
    // The collider is raised by half its height so that it stands on the floor: a height of 2 puts
    // its centre at 1.
    if (i_Plan.Size != c_ZERO)
        object->Add<BoxCollider>(i_Plan.Size, c_UP * (i_Plan.Size.y / 2));
    return object;
}

SceneObject* AddLook(SceneObject* i_Parent, const Furniture& i_Plan, std::string_view i_Animation)
{
    SceneObject* model = AddModel(i_Parent, i_Plan.Model);
    // Only the model turns. The collider on the parent stays in line with the world's axes, so
    // Size has to be given for the furniture as it stands after turning.
    model->SetLocalEuler({0, i_Plan.Heading, 0});
    if (!i_Animation.empty())
        model->Add<Animator>(i_Animation)->CullOutOfView();
    return model;
}

void CelebrateEndOf(SceneObject* i_Root)
{
    // A sibling of the root, because a child would be switched off together with it and never be
    // seen. The root must therefore have a parent.
    auto* confetti = i_Root->Parent()->AddChild("Confetti", c_UP)->Add<ParticleSystem>();
    confetti->SetSharedMaterial(Material::Flat(Sprite::Load("effects/confetti")));
    confetti->m_PlayOnEnable = false;
    confetti->m_Duration = 0.2f;
    // Ninety pieces in two throws. The second, at 0.12 s, has to fall within the duration of 0.2
    // s.
    confetti->m_Bursts = {{0, 50}, {0.12f, 40}};
    confetti->m_Shape = {.Angle = 50, .Radius = 0.7f};
    confetti->m_StartLifetime = {1.2f, 2};
    confetti->m_StartSpeed = {6, 14};
    confetti->m_StartSize = {0.2f, 0.34f};
    confetti->m_SizeFactors = {0.65f, 1};
    confetti->m_StartRotation = {0, 360};
    confetti->m_Spin = {-260, 260};
    confetti->m_Tumble = {240, 720};
    confetti->m_StartColors = {theme::c_PINK, theme::c_CYAN, theme::c_YELLOW, theme::c_GREEN, c_WHITE};
    confetti->m_Gravity = {0, -8, 0};
    confetti->m_Drag = 3;
    confetti->m_SizeOverLife = {{0.75f, 1}, {1, 0}};
    i_Root->Add<BurstOnHide>(confetti);
}

void AddBuilding(SceneObject* i_Hall, const HallLayout& i_Layout)
{
    fillLayerTable();
    const Span& area = i_Layout.WalkArea;
    // The rectangle is made of a corner and a size, so From must be the lower corner of the walk
    // area on both axes. addBlock would take the ends in either order, but here the size would
    // turn negative.
    i_Hall->Add<NavSurface>(Rect{area.From, area.To - area.From})->m_Clearance = c_PATH_CLEARANCE;

    SceneObject* building = i_Hall->AddChild("Building");
    for (const std::string& model : i_Layout.Models)
        AddModel(building, model);
    addBlock(building, "Floor", area, -c_FLOOR_THICKNESS, 0);
    for (const Span& wall : i_Layout.Walls)
        addBlock(building, "Wall", wall, 0, c_BARRIER_HEIGHT);
    // Fences stop the player by collision, as walls do. Customers pass because their layer doesn't
    // meet scenery and the navigation surface is told to let them through.
    for (const Span& fence : i_Layout.Fences)
        addBlock(building, "Fence", fence, 0, c_BARRIER_HEIGHT)->Add<NavPassable>();
    for (const Furniture& door : i_Layout.Doors)
        addDoor(building, door);
    for (const GatePlan& gate : i_Layout.Gates)
        addGate(building, gate, i_Layout.Camera);
    for (const Furniture& prop : i_Layout.Props) {
        // AddLook returns the model, so the holder lands on the same object as the Animator.
        SceneObject* model = AddLook(AddFootprint(building, "Prop", prop), prop, prop.Animation);
        if (!prop.Animation.empty())
            model->Add<UmbrellaHolder>();
    }
}

}  // namespace content
