/*
 * Plays the hall by reading the scene and sending touches. The goals call doNextChore until their
 * condition holds, and each chore begins with a clear hall. Wait is where unlocks and the end of
 * the tutorial are noticed, and where a run without progress is ended, so loops that wait for the
 * game should pass time through it. The walks themselves are left to Thumb, which presses at the
 * start of a run and lifts at its end.
 */
#include "driver/TestPlayer.h"

#include "driver/HallQueries.h"
#include "driver/SceneQueries.h"
#include "driver/Thumb.h"
#include "driver/Touching.h"
#include "engine/scene/Scenes.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/HallServices.h"
#include "game/hall/currency/CurrencyItem.h"
#include "game/hall/customers/CustomerManager.h"
#include "game/hall/customers/CustomerQueue.h"
#include "game/hall/phases/ExitButton.h"
#include "game/hall/tutorial/TutorialManager.h"
#include "game/hall/unlocks/UnlockItem.h"
#include "game/hall/unlocks/UnlockManager.h"
#include "platform/ads/TestAdViews.h"
#include "tools/debug/panels/ShowDebugButtonsController.h"

using namespace engine;

namespace driver {
namespace {

constexpr double c_PATIENCE = 600;
constexpr double c_REACTION = 0.25;
constexpr double c_VISIT_SECONDS = 20;
constexpr double c_CHORE_SECONDS = 25;
constexpr double c_SWEEP_SECONDS = 300;
constexpr float c_ON_THE_SPOT = 0.3f;
constexpr float c_PICKUP_REACH = 1.4f;
// Must stay well above c_ON_THE_SPOT: stepping aside by 1.6 and stopping within 0.3 of that place
// leaves the player at least 1.3 from the pad.
constexpr float c_OFF_THE_PAD = 1.6f;
constexpr int c_PLAY_STEP = 1;
constexpr int c_CONVERT_STEP = 2;

/// The buttons that it presses on a pop-up, the most welcome first.
constexpr std::string_view k_Answers[] = {"Claim Button", "No Thanks Button",    "Later Button",
                                          "Close Button", "CloseButton",         "Cancel Button",
                                          "Free Button",  "Tap To Start Button", "Tap To Restart"};

int amountOf(sdk::eCollectableType i_Currency)
{
    return sdk::StorageManager::Instance()->GetCollectable(i_Currency);
}

// What the coupons would bring in cash, full sets only: at 10 coupons a set, 25 coupons count as
// 2.
int cashInCoupons()
{
    return amountOf(sdk::eCollectableType::Coupon) / hall::Tuning().CouponsConverter.RequiredCoupons;
}

// Zero or less once the price is covered.
int cashLacking()
{
    return UnlockManager::PurchaseItemPrice() - amountOf(sdk::eCollectableType::Cash);
}

// After the tutorial a single customer in the line does not count, so it takes two; during the
// tutorial one is enough.
bool isAnyoneAtCounter()
{
    const CustomerQueue* line = CustomerManager::Instance()->CounterQueueHandler()->Queue();
    return line->Length() > (TutorialManager::Instance()->IsTutorialComplete() ? 1 : 0);
}

SceneObject* pressableExit()
{
    const auto buttons = PressableButtons();
    const auto exit = std::ranges::find_if(buttons, &SceneObject::GetInParents<ExitButton>);
    return exit != buttons.end() ? *exit : nullptr;
}

/// The first of these buttons that can be pressed, if any.
bool pressFirstOf(Driver& io_Driver, std::span<const std::string_view> i_Names)
{
    const auto buttons = PressableButtons();
    // The order of the names decides, not the order in which the buttons lie in the scene.
    for (const std::string_view name : i_Names) {
        if (const auto button = std::ranges::find(buttons, name, &SceneObject::Name); button != buttons.end()) {
            Tap(io_Driver, **button);
            return true;
        }
    }
    return false;
}

}  // namespace

TestPlayer::TestPlayer(Driver& io_Driver) : m_Driver(io_Driver)
{
    // Has to come first: the lines below read the hall's managers, and what is unlocked by then is
    // taken as known and gets no mark.
    m_Driver.RunScript("start");
    m_LastProgress = m_Driver.Seconds();
    m_Unlocked = UnlockManager::UnlockedAmount();
    m_IsTutorialComplete = TutorialManager::Instance()->IsTutorialComplete();
}

// Restarts the clock of c_PATIENCE, which note alone does not. Advertisements go through note, so
// they do not count as progress.
void TestPlayer::Mark(const std::string& i_What)
{
    m_LastProgress = m_Driver.Seconds();
    note(i_What);
}

void TestPlayer::note(const std::string& i_What)
{
    m_Marks.Append(Json::Object({{"what", i_What}, {"at", std::round(m_Driver.Seconds())}}));
}

void TestPlayer::noteAd()
{
    const bool isInView = !Scenes::FindAll<platform::TestAdCard>(eSearch::ActiveOnly).empty();
    // Only the change from out of view to in view is noted, so a card that stays up over many
    // calls gives one entry.
    if (isInView && !m_IsAdInView)
        note("ad");
    m_IsAdInView = isInView;
}

void TestPlayer::noteProgress()
{
    // Gives each unlock its own mark even if several came at once: from 3 to 5 it writes "unlock
    // 4" and "unlock 5".
    while (m_Unlocked < UnlockManager::UnlockedAmount())
        Mark("unlock " + std::to_string(++m_Unlocked));
    // The exchange is reached only when the tutorial is complete, and returns the old flag, so the
    // mark is made once.
    if (TutorialManager::Instance()->IsTutorialComplete() && !std::exchange(m_IsTutorialComplete, true))
        Mark("tutorial");
    noteAd();
}

void TestPlayer::Wait(double i_Seconds)
{
    m_Driver.Wait(i_Seconds);
    // Comes before the check, so that progress made during this very wait still counts.
    noteProgress();
    if (m_Driver.Seconds() - m_LastProgress > c_PATIENCE)
        throw Failure("no progress for ten minutes; open screens: " + m_Driver.RunScript("screens")["open"].Dump() +
                      ", marks: " + m_Marks.Dump());
}

// Makes one press at most, since the first success ends the chain. The advertisement is noted
// beforehand because the press may take it away.
bool TestPlayer::AnswerPopUp()
{
    noteAd();
    // The debug tools can hide the interface, which still takes presses: first bring it back. Their shelf lies over
    // the middle of the screen: fold it when done.
    constexpr std::string_view k_ShowInterface[] = {"UI Button", "Currency Button"};
    constexpr std::string_view k_FoldShelf[] = {"Currency Button"};
    const SceneObject* shelf = FindObject("Currency Panel/Safe Area/UI Button");
    return (ShowDebugButtonsController::IsUIHidden() && pressFirstOf(m_Driver, k_ShowInterface)) ||
           pressFirstOf(m_Driver, k_Answers) || (shelf && shelf->IsActive() && pressFirstOf(m_Driver, k_FoldShelf));
}

// Returns at once, without letting time pass, if the hall can be steered at the first look.
// Otherwise it needs two clear looks in a row, and a covered one sets the count back to 0.
void TestPlayer::ReachHall()
{
    // Twice in a row, since a pop-up may follow a transition after a moment.
    for (int clearLooks = Thumb::CanSteer() ? 2 : 0; clearLooks < 2;) {
        if (!AnswerPopUp())
            if (const SceneObject* exit = pressableExit())
                Tap(m_Driver, *exit);
        Wait(2 * c_REACTION);
        clearLooks = Thumb::CanSteer() ? clearLooks + 1 : 0;
    }
}

bool TestPlayer::WalkTo(const SceneObject& i_Object)
{
    // The Thumb lives for this expression only, so the finger is up again when the caller goes on.
    return Thumb::CanSteer() && Thumb(m_Driver).RunTo(i_Object.Position(), c_ON_THE_SPOT);
}

// Does not report whether the walk was cut short; callers see from the state of the game whether
// the work got done, and come back if not.
void TestPlayer::work(const SceneObject& i_Pad, double i_Seconds, const std::function<bool()>& i_While)
{
    // A pad starts only when it is stepped on anew.
    if (DistanceToPlayer(i_Pad.Position()) < c_OFF_THE_PAD && Thumb::CanSteer())
        Thumb(m_Driver).RunTo(i_Pad.Position() - c_RIGHT * c_OFF_THE_PAD, c_ON_THE_SPOT);
    if (!WalkTo(i_Pad))
        return;
    // The condition is tested before each wait, so work that is already done on arrival costs no
    // time here.
    for (const double end = m_Driver.Seconds() + i_Seconds; m_Driver.Seconds() < end && i_While();)
        Wait(c_REACTION);
}

void TestPlayer::EnterMachine(int i_Id)
{
    const SceneObject& pad = RequireObject("Machine " + std::to_string(i_Id) + "/Unlocked Root/Pad");
    // The player's object going inactive is the sign that the machine was entered. Until then a
    // walk that was interrupted, or a stay that ran out, is followed by another try from a clear
    // hall.
    do {
        ReachHall();
        if (!pad.IsActive())
            throw Failure(pad.Path() + " is not unlocked");
        work(pad, c_CHORE_SECONDS, [] { return PlayerObject().IsActive(); });
        Wait(c_REACTION);
    } while (PlayerObject().IsActive());
}

void TestPlayer::visitMachine(int i_Id)
{
    EnterMachine(i_Id);
    for (const double end = m_Driver.Seconds() + c_VISIT_SECONDS; m_Driver.Seconds() < end; Wait(2 * c_REACTION))
        AnswerPopUp();
    ReachHall();
    Wait(1);
}

// Needs an item on sale and the cash for it; doNextChore checks both before it calls this.
void TestPlayer::buy()
{
    const UnlockItem* item = UnlockManager::Instance()->ItemOnSale();
    work(*item->GetInChildren<UnlockPanel>()->Owner(), c_CHORE_SECONDS, [item] { return !item->IsUnlocked(); });
}

void TestPlayer::serve()
{
    const SceneObject& pad = RequireObject("Counter/Pad");
    if (isAnyoneAtCounter())
        work(pad, c_CHORE_SECONDS, isAnyoneAtCounter);
    else if (PickupsOnFloor().empty())
        WalkTo(pad);
}

void TestPlayer::collect()
{
    if (PickupsOnFloor().empty() || !Thumb::CanSteer())
        return;
    const auto distanceTo = [](const CurrencyItem* i_Item) { return DistanceToPlayer(i_Item->Owner()->Position()); };
    Thumb thumb(m_Driver);
    // The Frame in the loop's header is needed: for a pickup already within reach RunTo returns
    // without a frame, and the clock would stand still.
    for (const double end = m_Driver.Seconds() + c_CHORE_SECONDS; m_Driver.Seconds() < end; m_Driver.Frame()) {
        // Looked up anew after every run, since pickups can come and go on the way; the nearest
        // one is next.
        const auto pickups = PickupsOnFloor();
        if (pickups.empty() ||
            !thumb.RunTo(std::ranges::min(pickups, {}, distanceTo)->Owner()->Position(), c_PICKUP_REACH))
            return;
    }
}

void TestPlayer::Sweep()
{
    ReachHall();
    // Tries again because collect gives up as soon as a run is interrupted.
    for (const double end = m_Driver.Seconds() + c_SWEEP_SECONDS;
         !PickupsOnFloor().empty() && m_Driver.Seconds() < end;) {
        collect();
        Wait(c_REACTION);
    }
}

void TestPlayer::convert()
{
    work(RequireObject("Converter/Pad"), c_CHORE_SECONDS, [] { return cashInCoupons() > 0; });
    Wait(1);
}

// Does one chore, in order of urgency: the tutorial's visit to machine 0, then a purchase that can
// be paid, then the floor, the converter and the counter.
void TestPlayer::doNextChore()
{
    ReachHall();
    const int step = TutorialManager::Instance()->Step();
    if (step == c_PLAY_STEP)
        return visitMachine(0);
    if (UnlockManager::Instance()->ItemOnSale() && cashLacking() <= 0)
        return buy();

    collect();
    // Outside the converter's tutorial step it waits until the coupons close the whole gap: at a
    // price of 100 with 92 in cash, they must bring at least 8.
    if (cashInCoupons() > 0 && (step == c_CONVERT_STEP || (cashLacking() > 0 && cashInCoupons() >= cashLacking())))
        return convert();
    serve();
    Wait(c_REACTION);
}

void TestPlayer::FinishTutorial()
{
    // The flag is set by noteProgress, so it changes only while Wait runs. The same holds for
    // m_Unlocked below.
    while (!m_IsTutorialComplete)
        doNextChore();
}

void TestPlayer::Unlock(int i_Amount)
{
    // An amount beyond the list could never be reached by the loop below.
    if (i_Amount > std::ssize(UnlockManager::Instance()->m_UnlockItems))
        throw Failure("the hall has fewer items than that");
    while (m_Unlocked < i_Amount)
        doNextChore();
}

}  // namespace driver
