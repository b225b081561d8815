/*
 * Takes the test player through the machines' stages. StartStage unlocks the machine if necessary,
 * enters it and answers what comes up until the game screen is open. CompleteStage builds on it
 * and then, look by look, either answers a pop-up or buys what nextPurchase picks, until the
 * game's state is idle. Each purchase is marked as progress, so the limit on waiting runs anew
 * from there.
 */
#include "driver/SceneQueries.h"
#include "driver/TestPlayer.h"
#include "driver/Touching.h"
#include "engine/scene/Scenes.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/screens/MenuManager.h"
#include "game/hall/config/GameConfig.h"
#include "game/hall/unlocks/UnlockItem.h"
#include "game/hall/unlocks/UnlockManager.h"
#include "game/stages/shop/PricedButton.h"

using namespace engine;

namespace driver {
namespace {

constexpr double c_LOOK_PERIOD = 0.5;

int machineCount()
{
    return static_cast<int>(GameConfig::Instance()->Levels.Levels.size());
}

sdk::eGameState gameState()
{
    return sdk::GameManager::Instance()->GameState;
}

/// The cheapest thing on sale while lines cost less than the finish, and then the finish. Null without a shop in view.
const PricedButton* nextPurchase()
{
    const CompleteStageButton* finish = nullptr;
    const PricedButton* cheapest = nullptr;
    bool wantsLines = false;
    for (const PricedButton* button : Scenes::FindAll<PricedButton>(eSearch::ActiveOnly)) {
        if (const auto* completing = dynamic_cast<const CompleteStageButton*>(button))
            finish = completing;
        else if (button->State() != e_State::Completed && (!cheapest || button->Price() < cheapest->Price()))
            cheapest = button;
    }
    if (const SceneObject* object = finish ? finish->Owner()->Parent()->FindChild("Line Button") : nullptr) {
        const auto* line = object->Get<PricedButton>();
        // Lines that are completed no longer hold the finish back, whatever their price.
        wantsLines = line->State() != e_State::Completed && line->Price() < finish->Price();
    }
    // With a line at 50 and the finish at 80, the cheapest button is bought, even if it is
    // something other than the line. With the line at 90 it is the finish, though cheaper things
    // may be on sale.
    return wantsLines || !finish ? cheapest : finish;
}

}  // namespace

void TestPlayer::StartStage(int i_Id)
{
    if (i_Id < 0 || i_Id >= machineCount())
        throw Failure("the hall has no such machine");
    // Unlocks one item at a time and looks again, so it stops as soon as this machine is open.
    while (!RequireObject("Machine " + std::to_string(i_Id) + "/Unlocked Root").IsActiveSelf())
        Unlock(m_Unlocked + 1);
    EnterMachine(i_Id);
    do {
        AnswerPopUp();
        Wait(c_LOOK_PERIOD);
    } while (!sdk::MenuManager::Instance()->IsScreenOpened("Screen_Game"));
    Mark("enter " + std::to_string(i_Id));
}

void TestPlayer::CompleteStage(int i_Id)
{
    StartStage(i_Id);
    // The wait stands in the loop's header so that continue passes through it too. Without it, a
    // look with nothing to buy would repeat in the same frame for ever.
    for (; gameState() != sdk::eGameState::Idle; Wait(c_LOOK_PERIOD)) {
        const PricedButton* button = AnswerPopUp() ? nullptr : nextPurchase();
        // A choice that cannot be paid yet is not replaced by another; the loop waits and looks
        // again.
        if (!button || button->State() != e_State::Normal || !button->IsAffordable() || !CanPress(button->Owner()))
            continue;
        Tap(m_Driver, *button->Owner());
        Mark(button->Name());
    }
    Mark("stage " + std::to_string(i_Id));
}

void TestPlayer::CompleteGame()
{
    Unlock(static_cast<int>(UnlockManager::Instance()->m_UnlockItems.size()));
    for (int id = 0; id < machineCount(); ++id)
        CompleteStage(id);
    ReachHall();
}

}  // namespace driver
