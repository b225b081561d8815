/*
 * Builds the HUD as two layers, the base canvas and a counters canvas with its own sorting order,
 * and beside them a world canvas for the collectable manager. The counter row holds a stage part
 * that starts hidden. HUDManager receives pointers to the level text and the single coin counter,
 * while StageCounters receives the holders and decides each frame what is shown.
 */
#include "content/framework/Hud.h"

#include "content/framework/StageCounters.h"
#include "content/kit/Kit.h"
#include "engine/base/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/input/HUDManager.h"
#include "framework/presentation/ProgressBar.h"
#include "framework/presentation/coins/CoinUpdater.h"
#include "framework/presentation/collectables/CollectableManager.h"

namespace content {

using namespace engine;
using enum sdk::eCollectableType;

namespace {

constexpr float c_COUNTER_HEIGHT = 84;
constexpr float c_GAP = 22;
constexpr Box c_WIDE_COUNTER = Cell(310, c_COUNTER_HEIGHT);
/// Over the stages' line art.
constexpr int c_EARN_MESSAGE_ORDER = 100;

void addTouchArea(Node i_Hud)
{
    auto* input = AddBox(i_Hud, "Input")->Add<sdk::ExtendedButton>();
    input->CanDoScaleAnim = input->CanDoHaptics = input->ResetOnDisable = false;
}

void addProgressBar(Node i_Parent)
{
    Image* fill = AddBar(i_Parent, "ProgressBar", Top(0, -theme::c_TOP_STRIP - 30, 600, 48));
    // AddBar returns the fill, so its parent is the track. Hiding the track hides the whole bar.
    SceneObject* track = fill->Owner()->Parent();
    track->Add<sdk::ProgressBar>()->ProgressBarImage = fill;
    track->SetActive(false);
}

void addStagePart(Node i_Row, sdk::HUDManager* io_Hud)
{
    // Sits on the row and not on the part, since the part gets switched off and this has to keep
    // running to switch it on again.
    auto* counters = i_Row->Add<StageCounters>();
    SceneObject* part = AddRow(i_Row, "Stage Counters", Cell(620, c_COUNTER_HEIGHT), c_GAP);
    for (const sdk::eCollectableType coin : {Coin1, Coin2, Coin3, Coin4, Coin5, Coin6}) {
        const std::string name(EnumName(coin));
        // Holder and counter are separate so that each has its own active flag. StageCounters sets
        // the holder's, which leaves the counter's flag readable as a cue.
        SceneObject* holder = AddBox(part, name + " Holder", c_WIDE_COUNTER);
        AddCounter(holder, name + " Counter", Whole(), coin);
        counters->m_Holders[coin] = holder;
    }
    io_Hud->m_CoinUpdater = AddSingleCoinCounter(part, "Single Coin Counter", c_WIDE_COUNTER);
    io_Hud->m_CoinUpdater->Owner()->SetActive(false);

    // Takes what one wide counter leaves of the part: 620 - 22 - 310 = 288. There is thus room for
    // one coin counter at a time.
    SceneObject* level = AddBox(part, "Level", Cell(620 - c_GAP - c_WIDE_COUNTER.Size.x, c_COUNTER_HEIGHT));
    io_Hud->m_LevelText = AddLabel(level, "Level Text", Whole(), "LEVEL 1");

    // The counter is the only thing put in its holder, hence child 0. Anything added before it
    // would break the cue.
    counters->m_FirstCoinCounter = counters->m_Holders[Coin1]->Child(0);
    counters->m_StagePart = part;
    part->SetActive(false);
}

void addCounters(Node i_Parent, sdk::HUDManager* io_Hud)
{
    SceneObject* row = AddRow(i_Parent, "Counter Row", Band(Top, -88, c_COUNTER_HEIGHT, 30), c_GAP);
    row->Get<LayoutGroup>()->m_Alignment = anchor::c_LEFT;
    // To the screen's top, but short of the counters' lower edge, which a sign may touch.
    CoverSigns(AddBox(i_Parent, "Sign Cover", Band(Top, -60, 120)));
    AddCounter(row, "Cash Counter", c_WIDE_COUNTER, Cash);
    AddCounter(row, "Coupon Counter", Cell(288, c_COUNTER_HEIGHT), Coupon);
    addStagePart(row, io_Hud);
    AddCounter(row, "AdTicket Counter", Cell(226, c_COUNTER_HEIGHT), AdTicket);
}

}  // namespace

SceneObject* BuildHud(SceneObject* i_Parent)
{
    SceneObject* canvas = AddCanvas(i_Parent, "HUD", order::c_HUD);
    canvas->Add<CanvasGroup>();
    auto* hud = canvas->Add<sdk::HUDManager>();
    addTouchArea(canvas);
    AddBox(canvas, "Collectable Sender", BottomLeft(0, 0, 90))->Add<sdk::UniversalCollectableSender>();
    addProgressBar(AddSafeArea(canvas));

    SceneObject* counters = AddBox(canvas, "Counters");
    // The debug rail takes its order from this one, one step higher, so a change here moves the
    // rail too.
    counters->Add<Canvas>(eDrawSpace::Overlay, order::c_COUNTERS);
    addCounters(AddSafeArea(counters), hud);

    // A sibling of the HUD, because it draws in the world and not on the screen.
    SceneObject* manager = i_Parent->AddChild("CollectableManager");
    manager->Add<Canvas>(eDrawSpace::World, c_EARN_MESSAGE_ORDER);
    manager->Add<sdk::CollectableManager>();
    return canvas;
}

}  // namespace content
