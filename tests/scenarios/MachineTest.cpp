/*
 * Plays the hall, the machines' stages and their pop-ups by sending text commands through Do, then
 * checks stored values, object states and payouts. The Machine fixture first stores a common
 * starting state, which a test extends or overrides with its own set commands before it plays.
 * Commands joined in one string run as one script, so the waits between them, or their absence,
 * decide which taps land close together. Where a command has no part, the tests call the game
 * manager directly to complete, lose or reset a level, and listen to the claim events to record
 * what was paid.
 */
#include "driver/HallQueries.h"
#include "driver/SceneQueries.h"
#include "driver/Touching.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/boosts/SpeedBoostButton.h"
#include "game/hall/currency/CurrencyItem.h"
#include "game/stages/LevelManager.h"
#include "game/stages/fever/FeverController.h"
#include "game/stages/machine/ArcadeMachinePlayMeController.h"
#include "game/stages/machine/ArcadeMachinePlayingIncomeController.h"
#include "game/stages/screens/Screen_MachineExitPopUp.h"
#include "support/Scenario.h"

#include <fmt/format.h>

using namespace engine;

namespace {

class Machine : public Scenario {
protected:
    // One ticket is stored here, so a test that ends with AdTicket at 0 has spent exactly this
    // one. Tests that need another number set it again before they play.
    void SetUp() override { Do("set IsFirstLaunch 0\nset UnlockedAmount 14\nset TutorialStep 4\nset AdTicket 1"); }

    bool IsShown(const std::string& i_Name) { return driver::RequireObject(i_Name).IsActive(); }
    static sdk::GameManager& Game() { return *sdk::GameManager::Instance(); }
    // Looks the controller up under the current level at each call, so a result is never kept from
    // an earlier level. A level with a fever controller must be loaded, since neither pointer is
    // checked.
    static FeverController& Fever()
    {
        return *LevelManager::Instance()->CurrentLevel()->GetInChildren<FeverController>();
    }

    // Presses and lifts at one fixed spot, then waits 0.05 s, so 50 taps take about 2.5 s of
    // waiting and 5 taps about 0.25 s.
    void TapStage(int i_Times)
    {
        for (int i = 0; i < i_Times; ++i)
            Do("touch down 200 500\ntouch up 200 500\nwait 0.05");
    }
};

class LongStage : public Machine, public testing::WithParamInterface<int> {};

TEST_P(LongStage, IsCompletedInItsOwnCoinAndLeftWithCoupons)
{
    const int id = GetParam();
    // Stages count from 0 but coin keys from 1: stage 2 has "Coin3".
    const auto coinKey = [](int i_Id) { return "Coin" + std::to_string(i_Id + 1); };
    // Every other coin starts at 7, so that a stage which earned or spent one of them would leave
    // a different balance at the end.
    for (int other = 0; other < 6; ++other)
        if (other != id)
            Do("set " + coinKey(other) + " 7");

    const Json play = Do("play stage " + std::to_string(id));
    // The play command reports how long the stage took; it must lie between 240 and 720 seconds.
    EXPECT_GT(play["seconds"].AsDouble(), 4 * 60);
    EXPECT_LT(play["seconds"].AsDouble(), 12 * 60);
    for (int other = 0; other < 6; ++other)
        if (other != id) {
            EXPECT_EQ(Stored(coinKey(other)).AsInt(), 7) << coinKey(other);
        }
    int claimed = 0;
    // The listener is added before the return to the hall, as the claim is made on that way and
    // would otherwise go uncounted.
    Screen_MachineExitPopUp::OnClaimIncome.Add({&Game(), [&](int i_Amount) { claimed += i_Amount; }});
    Do("play hall");
    EXPECT_GT(claimed, 100);
}

// Range leaves out its end, so this gives stages 0 to 5, the same six that the coin loops go
// through.
INSTANTIATE_TEST_SUITE_P(LongStages, LongStage, testing::Range(0, 6));

TEST_F(Machine, TheFirstExitOffersTenAndPaysOnceAndAShortStayThenNeedsNoPopUp)
{
    Do("set AdTicket 2\nplay enter 0");
    // Each payout is kept as its own entry, and both claim events write to the same list, so a
    // second payment shows as an extra element wherever it comes from.
    std::vector<int> paid;
    const auto note = [&](int i_Amount) { paid.push_back(i_Amount); };
    Screen_MachineExitPopUp::OnClaimIncome.Add({&Game(), note});
    ArcadeMachinePlayingIncomeController::OnClaimNotEnoughIncome.Add({&Game(), note});

    Do("tap Exit Button\nwait 1.5");
    EXPECT_EQ(Do("find Screen_MachineExitPopUp/Canvas Group/Safe Area/Popup/Earned")["text"].AsText(),
              "Earned 10 tokens");
    // The ticket turns the 10 offered into 30. The second ticket tap and the plain claim follow
    // without a wait, and must neither add a payout nor take the other ticket.
    Do("tap Use Ticket Button\ntap Use Ticket Button\ntap Claim Button\nwait 1");
    EXPECT_EQ(paid, std::vector{30});
    EXPECT_EQ(Stored("AdTicket").AsInt(), 1);

    // The second stay of about 4.5 s pays 6 with no pop-up, so the list grows from 30 to 30 and 6.
    Do("play enter 0\nwait 4.5\ntap Exit Button\nwait 1.5");
    EXPECT_EQ(paid, (std::vector{30, 6}));
    EXPECT_FALSE(IsShown("Screen_MachineExitPopUp"));
}

TEST_F(Machine, ThePlainClaimTappedAsTheExitVideoEndsLeavesTheTripledPayout)
{
    Do("set AdTicket 0\nplay enter 0\nwait 20");
    std::vector<int> paid;
    Screen_MachineExitPopUp::OnClaimIncome.Add({&Game(), [&](int i_Amount) { paid.push_back(i_Amount); }});
    // The claim is tapped straight after the video is closed, with no wait between, to catch the
    // moment when both payouts could be taken.
    Do("tap Exit Button\nwait 1.5\ntap RV Button\nwait 3.2\ntap Test Ad/Close Button\ntap Claim Button\nwait 2");
    EXPECT_EQ(paid, std::vector{3 * ArcadeMachinePlayingIncomeController::Income});
    EXPECT_FALSE(IsShown("Screen_MachineExitPopUp"));
}

TEST_F(Machine, WhatAStayEarnedIsPaidAtTheNextStartIfTheGameEndedBeforeItWasClaimed)
{
    // Those in the hand, and those on the floor by the machine: each machine stands more than 3 m from the next.
    const auto coupons = [&](const std::string& i_Machine) {
        const Vec3 machine = driver::RequireObject(i_Machine).Position();
        int sum = sdk::StorageManager::Instance()->GetCollectable(sdk::eCollectableType::Coupon);
        // Pickups of other currencies are skipped by the cast. Counting hand and floor together
        // makes the sum the same whether or not a coupon has been collected yet.
        for (const CurrencyItem* pickup : driver::PickupsOnFloor())
            if (dynamic_cast<const CouponItem*>(pickup) && glm::distance(pickup->Owner()->Position(), machine) < 3)
                sum += pickup->Value();
        return sum;
    };
    // Compares the count before and after a restart, so coupons left from an earlier part of the
    // test do not matter. The stored income must be back at 0, or the next start would pay it
    // again.
    const auto restartPays = [&](const std::string& i_Machine, int i_Paid) {
        const int before = coupons(i_Machine);
        Do("restart\nstart\nwait 2");
        EXPECT_EQ(coupons(i_Machine) - before, i_Paid) << i_Machine;
        EXPECT_EQ(Stored("UnclaimedPlayingIncome").AsInt(), 0);
    };
    // The first exit offers ten, though so short a stay earned nothing.
    Do("play enter 0\ntap Exit Button\nwait 1.5");
    ASSERT_TRUE(IsShown("Screen_MachineExitPopUp"));
    restartPays("Machine 0", 10);

    // From the machine of the stay, though the game starts in none.
    Do("play enter 5\nwait 30");
    // Read before the restart, which sets the stored value back to 0.
    const int earned = Stored("UnclaimedPlayingIncome").AsInt();
    EXPECT_GT(earned, 0);
    restartPays("Machine 5", earned);
    // A second restart with nothing earned in between must pay nothing.
    restartPays("Machine 5", 0);
}

TEST_F(Machine, TheIrisPlaysThroughAReset)
{
    // The short wait leaves the exit transition still running when the reset comes; a second later
    // it must have finished by itself.
    Do("play enter 1\ntap Exit Button\nwait 0.2");
    Game().ResetGame();
    EXPECT_TRUE(IsShown("Screen_EnterMachine"));
    Do("wait 1");
    EXPECT_FALSE(IsShown("Screen_EnterMachine"));
}

TEST_F(Machine, BubblesTakeTurns)
{
    Do("play hall");
    const auto bubbles = Scenes::FindAll<ArcadeMachinePlayMeController>(eSearch::ActiveOnly);
    // A bubble counts as up from more than half of its full scale, so one that is still shrinking
    // below that does not clash with the next one growing.
    const auto isUp = [](const Component* i_Bubble) { return i_Bubble->Owner()->LocalScale().x > 0.5f; };
    std::ptrdiff_t most = 0;
    for (int second = 0; second < 60; ++second) {
        Do("wait 1");
        most = std::max(most, std::ranges::count_if(bubbles, isUp));
    }
    // Exactly 1 proves two things: some bubble came up during the 60 samples, and no sample found
    // two up at once.
    EXPECT_EQ(most, 1);
}

TEST_F(Machine, TapsStartAndProlongAFeverWhoseEndSurvivesAReset)
{
    Do("play enter 1\nwait 4");
    TapStage(5);
    EXPECT_FALSE(Fever().IsFeverMode());
    // Five taps are too few to start a fever; these fifty more start it, and it still runs 1.5 s
    // after the last tap.
    TapStage(50);
    Do("wait 1.5");
    EXPECT_TRUE(Fever().IsFeverMode());
    Game().ResetGame();
    Do("wait 1");
    EXPECT_FALSE(Fever().IsFeverMode());
}

TEST_F(Machine, TheBoostButtonComingUpLeavesAnUntouchedMeterEmpty)
{
    // With this flag stored the button is up on entry, whereas the tests that leave it unset wait
    // 152 seconds for it.
    Do("set IsSpeedBoostShownNew 1\nplay enter 1");
    EXPECT_TRUE(IsShown("Speed Boost"));
    EXPECT_LT(Fever().Value(), 0.1f);
}

TEST_F(Machine, TheFirstSpeedBoostIsFreeAndEachOneRunOutMakesTheNextLongerAndStronger)
{
    const auto text = [this](const std::string& i_Name) { return Do("find " + i_Name)["text"].AsText(); };
    // With a stored count of 2 the offer is x2.4 for 55 seconds. Once that boost has run out the
    // count is 3 and the next offer is x2.6.
    Do("set SpeedBoostWatchedAmount 2\nplay enter 1\nwait 152\ntap Speed Boost/Boost Button\nwait 1");
    EXPECT_EQ(Stored("IsSpeedBoostShownNew").AsInt(), 1);
    EXPECT_TRUE(IsShown("Free Button"));
    EXPECT_FALSE(IsShown("Screen_BoostConfirmation/Canvas Group/Safe Area/Popup/Close Button"));
    EXPECT_EQ(text("Speed Offer/Value"), "x2.4");
    EXPECT_EQ(text("Speed Offer/Duration"), "for 55 seconds");

    // One second longer than the 55 the boost lasts.
    Do("tap Free Button\nwait 56");
    EXPECT_FALSE(SpeedBoostButton::IsActive());
    EXPECT_EQ(Stored("SpeedBoostWatchedAmount").AsInt(), 3);
    EXPECT_EQ(text("Speed Boost/Boost Button/Offer/Value"), "x2.6");
}

TEST_F(Machine, TheBoostsHandsLeaveTheirValuesReadable)
{
    // Gives the screen rectangle of the text itself, not of its label, which may be larger. The
    // text size is scaled from local to screen units: text 40 wide in a label 100 wide, drawn 200
    // wide, becomes 80. It is taken to be centred in the label.
    const auto textOf = [](const std::string& i_Name) {
        const SceneObject& label = driver::RequireObject(i_Name);
        const auto& rectangle = *label.Get<RectTransform>();
        const Rect box = rectangle.ScreenRect(nullptr);
        const Vec2 size = label.Get<Text>()->TextSize() * box.Size / rectangle.LocalRect().Size;
        return Rect{box.Center() - size * 0.5f, size};
    };
    // The comparisons are strict, so rectangles that only share an edge do not overlap.
    const auto overlap = [](const Rect& i_A, const Rect& i_B) {
        return glm::all(glm::lessThan(i_A.Min, i_B.Min + i_B.Size)) &&
               glm::all(glm::lessThan(i_B.Min, i_A.Min + i_A.Size));
    };
    Do("play enter 1\nwait 152");
    for (const std::string boost : {"Speed Boost", "Income Boost"}) {
        ASSERT_TRUE(IsShown(boost + "/Boost Button/Offer/Hand")) << boost;
        const Rect value = textOf(boost + "/Boost Button/Offer/Value");
        ASSERT_GT(value.Size.x, 0) << boost;
        // The glove is measured anew at each step, as one sample could miss the moment when its
        // movement brings it over the value.
        for (int step = 0; step < 10; ++step) {
            const Rect glove = driver::RequireObject(boost + "/Boost Button/Offer/Hand/Glove")
                                   .Get<RectTransform>()
                                   ->ScreenRect(nullptr);
            EXPECT_FALSE(overlap(glove, value)) << boost << " at step " << step;
            Do("wait 0.1");
        }
    }
}

TEST_F(Machine, ASpeedBoostCostsOneTicketAndHoldsTheFeverToItsEnd)
{
    Do("set IsSpeedBoostShownNew 1\nplay enter 1\nwait 1.5\ntap Speed Boost/Boost Button\nwait 1");
    Do("tap Ticket Button\ntap Ticket Button\nwait 40");
    EXPECT_EQ(Stored("AdTicket").AsInt(), 0);
    EXPECT_TRUE(Fever().IsFeverMode());
    Game().ResetGame();
    // The two waits lie on either side of the boost's end: the fever still holds after 40 seconds
    // without a tap on the stage, and 6 seconds later both are over.
    Do("wait 6");
    EXPECT_FALSE(SpeedBoostButton::IsActive());
    EXPECT_FALSE(Fever().IsFeverMode());
}

TEST_F(Machine, ALineStageShowsItsIncomeWithTheIncomeBoostWhileItRuns)
{
    const auto shown = [this] { return Do("find Screen_Level2/Canvas Group/Safe Area/Income/Text")["text"].AsText(); };
    // The income keys count machines from 1, so the levels of machine 4 are stored under 5.
    Do("set IsIncomeBoostShown 1\nset IncomeLevel_5 2\nset ProgressionLevel_5 3\nplay enter 4\nwait 1.5");
    EXPECT_EQ(shown(), "$72.00/s");
    Do("tap Income Boost/Boost Button\nwait 1\ntap Ticket Button\nwait 1");
    // The levels add 24 to a base of 48, which makes 72; doubled, they add 48, which makes 96.
    EXPECT_EQ(shown(), "$96.00/s") << "the boost doubles what the income levels add";
    Do("wait 45");
    EXPECT_EQ(shown(), "$72.00/s");
}

TEST_F(Machine, ItsSignsShowTheCoinThatItsStagePaysIn)
{
    const auto coinOn = [](const std::string& i_Sign) {
        return driver::RequireObject(i_Sign + "/Icon/Coin").Get<Image>()->GetSprite()->Name();
    };
    Do("set IsIncomeBoostShown 1\nset Coin1 1000000\nset Coin3 1000000");
    // Two stages are entered in turn, so a coin left on a shared sign by the first would show up
    // in the second.
    for (const int machine : {2, 0}) {
        Do(fmt::format("play enter {}\nwait 1.5", machine));
        ASSERT_TRUE(IsShown("Income Boost"));
        const std::string coin = fmt::format("icons/coin{}", machine + 1);
        EXPECT_EQ(coinOn("Income Button/Enabled"), coin);
        EXPECT_EQ(coinOn("Convert Button/Enabled"), coin);
        EXPECT_EQ(coinOn("Income Boost/Boost Button/Face"), coin) << "the boosts are shared by every stage";
    }
}

TEST_F(Machine, TheRewardIsPaidOnceAndTheExitStaysWithinReach)
{
    Do("set Cash 0\nplay enter 4");
    // Read after entering, so that only the reward counts in the difference checked below.
    const int cash = Stored("Cash").AsInt();
    Game().LevelCompleted();
    Do("wait 2");
    EXPECT_EQ(Do("find Level Number")["text"].AsText(), "LEVEL 5");
    Do("tap No Thanks Button\ntap No Thanks Button\nwait 4");
    EXPECT_EQ(Stored("Cash").AsInt(), cash + 100);
    EXPECT_EQ(Game().GameState, sdk::eGameState::Idle);
    EXPECT_TRUE(driver::CanPress(driver::FindObject("Exit Button")));
}

TEST_F(Machine, ATapOnThePlainRewardAsTheRewardVideoEndsDoesNotPayBoth)
{
    Do("set Cash 0\nplay enter 1\nwait 20");
    Game().LevelCompleted();
    Do("wait 3");
    if (IsShown("Rate Us"))
        Do("tap Later Button\nwait 1");
    const Json plain = Do("find No Thanks Button");
    const auto& at = plain["screen"].Items();
    // Raw touches at the place where the button was found, so the same spot can be pressed again
    // later whatever is there by then.
    const std::string press =
        fmt::format("touch down {0} {1}\ntouch up {0} {1}\n", at.at(0).AsFloat(), at.at(1).AsFloat());
    Do("tap Video Button\nwait 3.2\ntap Test Ad/Close Button\n" + press);
    // Read before the second press, while the multiplied amount is still on its button, to be
    // compared with the cash in the end.
    const std::string shown = Do("find Video Button")["text"].AsText();
    Do(press + "wait 5");
    EXPECT_EQ("+" + std::to_string(Stored("Cash").AsInt()), shown) << "only the multiplied reward is paid";
    EXPECT_EQ(Game().GameState, sdk::eGameState::Idle);
}

TEST_F(Machine, TheRatingPromptOfTheLastStageIsDrawnOverTheConfetti)
{
    Do("play enter 5");
    Game().LevelCompleted();
    Do("wait 0.5");
    ASSERT_TRUE(IsShown("Rate Us"));
    const int prompt = driver::RequireObject("Rate Us").Get<Canvas>()->SortingOrder();
    const auto confetti = driver::RequireObject("Screen_LevelCompleted").GetAllInChildren<ParticleSystem>();
    // Without any particle systems the loop below would pass without checking anything.
    ASSERT_FALSE(confetti.empty());
    for (const ParticleSystem* burst : confetti)
        EXPECT_LT(burst->SortingOrder(), prompt) << burst->Owner()->Name();
}

TEST_F(Machine, ARewardLeftUnclaimedIsPaidAtTheNextStartAndAClaimedOneIsNot)
{
    for (const bool isClaimed : {false, true}) {
        SCOPED_TRACE(isClaimed ? "claimed" : "left");
        Do("set Cash 0\nplay enter 1");
        Game().LevelCompleted();
        Do(isClaimed ? "wait 3\ntap No Thanks Button\nwait 4" : "wait 1");
        EXPECT_EQ(Stored("Cash").AsInt(), isClaimed ? 100 : 0);
        // The unclaimed reward takes cash from 0 to 100 at the first start, and the second must
        // leave it there. A claimed one is at 100 already and stays so through both.
        for (int start = 0; start < 2; ++start) {
            Do("restart\nstart\nwait 1");
            EXPECT_EQ(Stored("Cash").AsInt(), 100) << "paid once, at start " << start;
        }
    }
}

TEST_F(Machine, AVideoHoldsTheReviveCountdownWhichOtherwiseEndsTheLevel)
{
    Do("play enter 1\nwait 20");
    Game().SetMaxContinueAmount(2);
    Game().GameOver(false);
    Do("wait 1.5");
    EXPECT_EQ(Do("find Revive Time")["text"].AsText(), "9");
    // The 12 seconds under the video are longer than the whole countdown, so the game is playing
    // again only if the countdown stood still meanwhile.
    Do("tap Revive Button\nwait 12\ntap Test Ad/Close Button\nwait 1");
    EXPECT_EQ(Game().GameState, sdk::eGameState::Playing);

    // This second loss is left untouched for 11 seconds, which lets the countdown run out and ends
    // the level.
    Game().GameOver(false);
    Do("wait 11");
    EXPECT_EQ(Game().GameState, sdk::eGameState::Idle);
}

TEST_F(Machine, SettingsAreStoredAndShownAgainAfterARestart)
{
    const std::string open = "play hall\ntap SettingsButton\nwait 1\n";
    // Haptics is pressed once on each side of the restart, so it is on again at the end only if
    // the second press started from the stored off state. Music is pressed once and must stay
    // muted.
    Do(open + "tap Music/Toggle Button\ntap Haptics/Toggle Button\nrestart\n" + open + "tap Haptics/Toggle Button");
    EXPECT_EQ(Stored("IsMusicMuted").AsInt(), 1);
    EXPECT_EQ(Stored("IsVibrationOn").AsInt(), 1);
    Do("tap Privacy Button\ntap CloseButton\nwait 1");
    EXPECT_FALSE(IsShown("Screen_Settings"));
}

}  // namespace

TEST_F(Machine, GivingUpAsTheReviveVideoEndsLeavesTheRevive)
{
    Do("play enter 1\nwait 20");
    Game().SetMaxContinueAmount(2);
    Game().GameOver(false);
    // The revive is tapped while the countdown still runs, and giving up is tapped right after the
    // video closes, with no wait between the two.
    Do("wait 4\ntap Revive Button\nwait 3.2\ntap Test Ad/Close Button\ntap No Thanks Button\nwait 2");
    EXPECT_EQ(Game().GameState, sdk::eGameState::Playing);
    EXPECT_TRUE(IsShown("Screen_Game")) << "the stage goes on where it was lost";
}
