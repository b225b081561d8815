/*
 * Builds the hall's counter, converter and unlockable items out of plans from the layout. A
 * builder makes a footprint object, hangs a look and a pad on it, and adds the game component that
 * runs the station. An unlockable item also gets three child roots for its unlocked, for-sale and
 * locked states; they start switched off, and nothing here switches one on. Game components,
 * queues and guests' places sit on the item itself, outside those roots, while models, pads and
 * signs go under the root of the state they belong to.
 */
#include "content/hall/Stations.h"

#include "content/hall/Building.h"
#include "content/hall/HallViews.h"
#include "content/hall/Pads.h"
#include "content/kit/Kit.h"
#include "content/stages/MachineFlow.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Format.h"
#include "engine/render/Model.h"
#include "game/hall/HallServices.h"
#include "game/hall/counter/TokenCounter.h"
#include "game/hall/counter/TokenCounterPanel.h"
#include "game/hall/currency/CouponsConverter.h"
#include "game/hall/customers/CustomerQueue.h"
#include "game/hall/food/FoodProvider.h"
#include "game/hall/food/FoodTable.h"
#include "game/hall/machines/ArcadeMachine.h"
#include "game/hall/machines/ArcadeMachinePanel.h"
#include "game/hall/unlocks/UnlockItem.h"

using namespace engine;

namespace content {
namespace {

/// The footprint that the models of what is locked or on sale are made for.
constexpr float c_STAND_IN_WIDTH = 1.7f;
constexpr float c_BUBBLE_HEIGHT = 3.1f;
// A stand's pad is smaller than those of the counter, the converter and an offer, which pass 1.
constexpr float c_STAND_PAD_SCALE = 0.6f;
/// Of an unlock pad's price from the middle of its sign, in canvas units.
constexpr float c_PRICE_OFFSET = 100;

// Besides naming the object, this is the text on an offer's sign when the plan has no label, so a
// change here can reach the player.
std::string nameOf(const UnlockPlan& i_Plan)
{
    switch (i_Plan.Kind) {
    case eUnlockKind::Machine: return Format("Machine {0}", i_Plan.Id);
    case eUnlockKind::Stand: return EnumName(i_Plan.Food) + " Stand";
    default: return "Table";
    }
}

// The id is part of the asset name: machine 3 needs a sprite "icons/machine3".
std::string iconOf(const UnlockPlan& i_Plan)
{
    switch (i_Plan.Kind) {
    case eUnlockKind::Machine: return Format("icons/machine{0}", i_Plan.Id);
    case eUnlockKind::Stand: return "icons/" + FoodAssetName(i_Plan.Food);
    default: return "icons/table";
    }
}

// Takes any station's plan, an unlock's included. Plans hold hall coordinates while a child is
// placed from its parent, hence the subtraction: a station at (4, 2) with its queue at (4, 5) gets
// the offset (0, 3).
void addQueue(SceneObject* i_Station, const StationPlan& i_Plan)
{
    i_Station->Add<QueueHandler>();
    i_Station->AddChild("Queue", OnFloor(i_Plan.Queue - i_Plan.At))->Add<CustomerQueue>();
}

// A table's guests face it; those of a stand face the camera.
void addSeats(SceneObject* i_Item, SceneObject* i_Unlocked, const UnlockPlan& i_Plan, const HallLayout& i_Layout)
{
    const bool isTable = i_Plan.Kind == eUnlockKind::Table;
    for (const Vec2& seat : i_Plan.Seats) {
        const Vec3 offset = OnFloor(seat - i_Plan.At);
        // The place hangs on the item but the stool under the unlocked root, so switching states
        // hides the stool and leaves the place.
        SceneObject* place = i_Item->AddChild("Place", offset);
        // The offset runs from the table's middle to the seat, so its negative looks back at the
        // table: a seat at (1, 0) looks along (-1, 0). A table's seat must therefore not lie on
        // the table's own position.
        place->SetRotation(LookRotation(isTable ? -offset : -c_FORWARD));
        place->Add<FoodPlace>()->m_IsSitting = isTable;
        SceneObject* stool = AddModel(i_Unlocked, i_Layout.SeatModel);
        stool->SetLocalPosition(offset);
        stool->SetRotation(place->Rotation());
    }
}

void addMachine(SceneObject* i_Item, SceneObject* i_Unlocked, const UnlockPlan& i_Plan, const CameraPlan& i_Camera)
{
    const std::string icon = iconOf(i_Plan);
    const PadLook look{i_Plan.Pad, eHue::Pink, theme::c_PINK, "icons/play", icon, "", "Step in to play"};
    const auto* pad = AddPad<ArcadeMachinePanel>(i_Unlocked, "Pad", look, i_Camera);
    // The pill goes beside the panel, under the same parent, and so is no part of the panel
    // itself.
    Image* income = AddPill(pad->m_Panel->Owner()->Parent(), "Income Panel", Middle(0, -92, 170, 64));
    income->Owner()->SetLocalScale(Vec3(hall::Tuning().ArcadeMachine.SimplifiedIncomeScale));
    SceneObject* bubblePoint = i_Unlocked->AddChild("Bubble Point", c_UP * c_BUBBLE_HEIGHT);
    bubblePoint->SetRotation(i_Camera.Rotation());
    AddPlayMeBubble(bubblePoint);

    auto* machine = i_Item->Add<ArcadeMachine>();
    // The machine sits on the item while this text lies under the unlocked root, so the pointer
    // reaches into a part that may be switched off.
    machine->m_IncomeText = AddAmount(income, "Income", Whole(5), sdk::eCollectableType::Coupon, "", c_LABEL.Sized(46));
    // One id serves as both identity and order, so renumbering the machines in the layout also
    // reorders them.
    machine->m_Order = machine->m_ID = i_Plan.Id;
    machine->m_Preview = Sprite::Load(icon);
    machine->m_LabelName = i_Plan.Label;
    addQueue(i_Item, i_Plan);
}

void addStand(SceneObject* i_Item, SceneObject* i_Unlocked, const UnlockPlan& i_Plan, const CameraPlan& i_Camera)
{
    const std::string icon = iconOf(i_Plan);
    AddPad<FoodProviderPanel>(i_Unlocked, "Pad",
                              {i_Plan.Pad, eHue::Violet, theme::c_VIOLET, "icons/info", icon, i_Plan.Label,
                               "Self-service", c_STAND_PAD_SCALE, true},
                              i_Camera);
    i_Item->Add<FoodProvider>()->m_FoodType = i_Plan.Food;
    addQueue(i_Item, i_Plan);
}

SceneObject* addState(SceneObject* i_Item, std::string i_Name)
{
    SceneObject* root = i_Item->AddChild(std::move(i_Name));
    root->SetActive(false);
    return root;
}

// Fits a shared model to the item by width alone and never enlarges it: a width of 1.36 gives a
// scale of 0.8, while 2.5 is capped at 1. The scale is the same on three axes, so the depth in the
// plan has no say.
void addStandIn(SceneObject* i_Root, const std::string& i_Model, const UnlockPlan& i_Plan)
{
    AddLook(i_Root, {.Model = i_Model}, {})->SetLocalScale(Vec3(std::min(i_Plan.Size.x / c_STAND_IN_WIDTH, 1.f)));
}

void addOffer(SceneObject* i_Item, const UnlockPlan& i_Plan, const HallLayout& i_Layout)
{
    SceneObject* root = addState(i_Item, "For Purchase Root");
    addStandIn(root, i_Layout.ForSaleModel, i_Plan);
    CelebrateEndOf(root);

    const std::string icon = iconOf(i_Plan);
    const std::string label = i_Plan.Label.empty() ? nameOf(i_Plan) : i_Plan.Label;
    // The offer stands on the plan's BuyPad; the plan's Pad is kept for the machine or stand once
    // it is unlocked.
    auto* pad = AddPad<UnlockPanel>(root, "Unlock Panel",
                                    {i_Plan.BuyPad, eHue::Green, theme::c_GREEN, "icons/cash", icon, label,
                                     "Stand to unlock", 1, i_Plan.IsSignAbove},
                                    i_Layout.Camera);
    // On the sign, since the player hides the floor while paying; on the side away from the player.
    const float priceAt = i_Plan.IsSignAbove ? c_PRICE_OFFSET : -c_PRICE_OFFSET;
    Image* price = AddPill(pad->m_Panel->Owner()->Parent(), "Price Panel", Middle(0, priceAt, 240, 84));
    // The amount starts as empty text, and the pad keeps the pointer through which it can be
    // filled.
    pad->m_Price = AddAmount(price, "Price", Whole(6), sdk::eCollectableType::Cash, "", c_LABEL.Sized(62));
}

}  // namespace

TokenCounter* AddCounter(SceneObject* i_Parent, const HallLayout& i_Layout)
{
    const StationPlan& plan = i_Layout.Counter;
    SceneObject* object = AddFootprint(i_Parent, "Counter", plan);
    auto* counter = object->Add<TokenCounter>();
    // The point is looked up by name inside the model, so a model used for the counter needs a
    // descendant called "Tokens Point".
    counter->m_TokensPoint = AddLook(object, plan, plan.Animation)->FindDescendant("Tokens Point");
    AddPad<TokenCounterPanel>(
        object, "Pad",
        {plan.Pad, eHue::Blue, theme::c_CYAN, "icons/token", "icons/token", "Tokens", "Serve the line", 1, true},
        i_Layout.Camera);
    addQueue(object, plan);
    return counter;
}

void AddConverter(SceneObject* i_Parent, const HallLayout& i_Layout)
{
    const StationPlan& plan = i_Layout.Converter;
    SceneObject* object = AddFootprint(i_Parent, "Converter", plan);
    AddLook(object, plan, plan.Model);
    // With 10 required coupons the sign reads as 10 coupons for 1 cash. The text is put together
    // once, here, so a later change of the tuning does not reach it.
    const std::string rate =
        Format("{0} <sprite=icons/coupon> = 1 <sprite=icons/cash>", hall::Tuning().CouponsConverter.RequiredCoupons);
    AddPad<CouponsConverterPanel>(
        object, "Pad",
        {plan.Pad, eHue::Orange, theme::c_ORANGE, "icons/coupon", "icons/cash", "Cash In", rate, 1, plan.IsSignAbove},
        i_Layout.Camera);

    auto* hum = object->Add<AudioSource>();
    hum->SetClip(AudioClip::Load("hall/converter_loop"));
    hum->SetLooping(true);
    object->Add<CouponsConverter>();
}

UnlockItem* AddUnlock(SceneObject* i_Parent, const UnlockPlan& i_Plan, const HallLayout& i_Layout)
{
    // The footprint comes first because the state roots, seats and pads below are placed relative
    // to it.
    SceneObject* object = AddFootprint(i_Parent, nameOf(i_Plan), i_Plan);
    auto* item = object->Add<UnlockItem>();
    item->m_IsTutorial = i_Plan.IsTutorial;
    object->AddChild("Center Point", c_UP * 0.6f);
    AddGlanceView(object, i_Layout.Camera, i_Plan.BuyPad);

    SceneObject* unlocked = addState(object, "Unlocked Root");
    // A table's look is given its animation where the other kinds are given their model.
    AddLook(unlocked, i_Plan, i_Plan.Kind == eUnlockKind::Table ? i_Plan.Animation : i_Plan.Model);
    addSeats(object, unlocked, i_Plan, i_Layout);
    // A new kind needs a case here and in nameOf and iconOf, whose default branches would pass it
    // off as a table.
    switch (i_Plan.Kind) {
    case eUnlockKind::Machine: addMachine(object, unlocked, i_Plan, i_Layout.Camera); break;
    case eUnlockKind::Stand: addStand(object, unlocked, i_Plan, i_Layout.Camera); break;
    case eUnlockKind::Table: object->Add<FoodTable>(); break;
    }
    addOffer(object, i_Plan, i_Layout);
    // The locked state is a model alone; with no pad under it, there is nothing to step on until
    // another root is shown.
    addStandIn(addState(object, "Locked Root"), i_Layout.LockedModel, i_Plan);
    return item;
}

}  // namespace content
