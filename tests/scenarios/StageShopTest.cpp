/*
 * Buys lines, squads, income and conversions in the machines' stages by tapping the real buttons,
 * then checks coins, tickets, button texts and the stored values. The fixture stores a common
 * progress; a test adds its own coins, tickets or squad record before it enters, because the stage
 * takes them up from there. Enter plays with the normal tuning, while EnterStill stops the lines
 * so that coin sums come out exact. The tests share the game's global state through GameConfig,
 * GameManager and the current squad stage, so the game must be running before these are used.
 */
#include "driver/SceneQueries.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/flow/GameManager.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/squads/Level1.h"
#include "support/Scenario.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// One line at each level from 1 to 7, which is seven lines and leaves no room in the squad.
constexpr std::string_view k_FullSquad = R"({"1":1,"2":1,"3":1,"4":1,"5":1,"6":1,"7":1})";

// Writes a squad record in the exact text the stage stores, so that the two can be compared as
// strings. Fewer than four squads are padded with empty ones, more are kept as they are. The
// joiner closes one squad and opens the next, as the format supplies just the first opening and
// the last closing. The count and the income level go in unchecked, which lets a test store a
// record that contradicts itself.
std::string record(std::vector<std::string_view> i_Squads, int i_SquadCount, int i_IncomeLevel = 0)
{
    i_Squads.resize(std::max<size_t>(i_Squads.size(), 4), "{}");
    return fmt::format(R"({{"Squads":[{{"LinesByLevel":{}}}],"SquadCount":{},"IncomeLevel":{}}})",
                       fmt::join(i_Squads, R"(},{"LinesByLevel":)"), i_SquadCount, i_IncomeLevel);
}

class StageShop : public Scenario {
protected:
    StageShop() { Do("set IsFirstLaunch 0\nset UnlockedAmount 14\nset TutorialStep 4\nset AdTicket 0"); }

    // Machines count from 0 here: 0 opens Screen_Level1, which takes Coin1, and 1 opens
    // Screen_Level3, which takes Coin2. The waits cover the way into the stage and the start of
    // play.
    void Enter(int i_Machine = 0)
    {
        Do(fmt::format("play hall\nwalk Machine {}/Unlocked Root/Pad\nwait 4\ntap Tap To Start Button\nwait 0.6",
                       i_Machine));
    }
    /// Enters with the lines standing still, so that only the shop moves coins.
    void EnterStill(int i_Machine = 0)
    {
        // The tuning is changed between the start and the entering, so that the stage opens with
        // it already in place. A restart needs this done again, hence the tests call EnterStill
        // after one.
        Do("start");
        GamePlayVariablesEditor& tuning = GameConfig::Instance()->GamePlay;
        // Both kinds of stage are stopped, so the machine passed in makes no difference.
        tuning.Level1.MinMaxSpeedScaler = tuning.Level3.Misc.MinMaxSpeedScaler = {0, 0};
        tuning.Fever.FeverIncreaseOnTap = 0;
        Enter(i_Machine);
    }
    // Dumping the record as a JSON text escapes its quotes, so the command stores it as one string
    // and not as an object.
    void Keep(const std::string& i_Record) { Do("set Level1 " + Json(i_Record).Dump()); }
    bool Shows(const std::string& i_Name) { return Do("find " + i_Name)["active"].AsBool(); }
    std::string Text(const std::string& i_Name) { return Do("find " + i_Name)["text"].AsText(); }
    std::string PriceOn(const std::string& i_Look) { return Text(i_Look + "/Price Line/Pair/Price"); }
    int Number(const std::string& i_Key) { return Stored(i_Key).AsInt(); }
    // The pointer is followed unchecked, so call this only once the squad stage has been created.
    static Level1& Stage() { return *GamePlayVariablesEditor::m_SquadsLevel(); }
    static const GamePlayVariablesEditor& Tuning() { return GameConfig::Instance()->GamePlay; }
};

using Squads = StageShop;

TEST_F(Squads, TheFirstLineIsPointedAtPaidForAndSavedAtOnce)
{
    Do("set Coin1 1000");
    EnterStill();
    EXPECT_TRUE(Shows("Line Button/Tutorial Hand"));
    Do("tap Income Button");
    // The tap on income was made with 1000 coins at hand, so the missing line is what held it
    // back, not the price.
    EXPECT_EQ(Number("Coin1"), 1000) << "income cannot be bought before a line";

    Do("tap Line Button");
    // Prices go by the lines already owned: 0 for the first line, then 1 for the price shown next.
    EXPECT_EQ(Number("Coin1"), 1000 - Tuning().LineOrQuadPrice(0, false));
    // No wait stands between the tap and this check, so the purchase itself has to store the
    // record.
    EXPECT_EQ(Stored("Level1").AsText(),
              R"({"Squads":[{"LinesByLevel":{"1":1}},{"LinesByLevel":{}},{"LinesByLevel":{}},{"LinesByLevel":{}}],)"
              R"("SquadCount":1,"IncomeLevel":0})");
    EXPECT_EQ(PriceOn("Line Button/Enabled"), std::to_string(Tuning().LineOrQuadPrice(1, false)));
    EXPECT_FALSE(Shows("Line Button/Tutorial Hand"));
    EXPECT_TRUE(Shows("Income Button/Tutorial Hand"));
    EXPECT_TRUE(Shows("Tap To Speed/Hint"));

    Do("wait 6\ntap Income Button");
    EXPECT_FALSE(Shows("Tap To Speed/Hint")) << "the hint comes once";
    Do("restart");
    Enter();
    EXPECT_EQ(Stage().LineCount(), 1);
    EXPECT_EQ(Stage().IncomeLevel(), 1);
}

// No coin comes in to refresh the buttons here, as no line moves.
TEST_F(Squads, AnIncomePaidWithATicketThatReachesTheTopShowsMaxAtOnce)
{
    // Income level 19 is one below the top of 20, and with no coins the purchase must take a
    // ticket, 3 to 2.
    Keep(record({k_FullSquad}, 1, 19));
    Do("set Coin1 0\nset AdTicket 3");
    EnterStill();
    Do("tap Income Button");
    EXPECT_EQ(Number("AdTicket"), 2);
    EXPECT_EQ(Stage().IncomeLevel(), 20);
    EXPECT_EQ(PriceOn("Income Button/Disabled"), "MAX");
}

TEST_F(Squads, AFullSquadOpensTheNextUntilTheStageIsFull)
{
    // Three full squads of the four possible make 21 lines, so the next purchase has to be a
    // squad. Income is at its top already.
    Keep(record({k_FullSquad, k_FullSquad, k_FullSquad}, 3, 20));
    Do("set Coin1 1000000");
    EnterStill();
    EXPECT_EQ(Text("Line Button/Enabled/Title"), "ADD \n SQUAD");
    EXPECT_FALSE(Shows("Squad 4"));

    Do("tap Line Button");
    EXPECT_TRUE(Shows("Squad 4"));
    // Opening a squad brings no line with it: the count stays at 21 and the button goes back to
    // selling lines.
    EXPECT_EQ(Stage().LineCount(), 21);
    EXPECT_EQ(Text("Line Button/Enabled/Title"), "ADD \n LINE");

    // Seven more lines fill the fourth squad, 28 in all. The taps after that must cost nothing,
    // which is why the coins are read in between.
    for (int line = 0; line < 7; ++line)
        Do("tap Line Button");
    const int coins = Number("Coin1");
    Do("tap Line Button\ntap Income Button");
    EXPECT_EQ(Number("Coin1"), coins);
    EXPECT_EQ(PriceOn("Line Button/Disabled"), "MAX");
    EXPECT_EQ(PriceOn("Income Button/Disabled"), "MAX");
    EXPECT_EQ(Stored("Level1").AsText(), record({k_FullSquad, k_FullSquad, k_FullSquad, k_FullSquad}, 4, 20));
}

TEST_F(Squads, LinesPayByLevelAtEachTurnAndOnlyInPlay)
{
    Keep(record({R"({"3":1})"}, 1, 1));
    // The stage is entered but not started, so six seconds in it must earn nothing.
    Do("set Coin1 0\nplay hall\nwalk Machine 0/Unlocked Root/Pad\nwait 6");
    EXPECT_EQ(Number("Coin1"), 0);

    // Whole turns made so far, from the stage's clock and the speed of a level 3 line. The cast
    // drops the unfinished turn, which has not paid yet.
    const auto turns = [] { return static_cast<int>(Stage().GlobalTime() * Stage().GetLineType(3)->Speed); };
    Do("tap Tap To Start Button");
    const int coinsBefore = Number("Coin1"), turnsBefore = turns();
    Do("wait 5");
    EXPECT_GE(turns() - turnsBefore, 5);
    // A level 3 line at income level 1 pays 16 a turn, so five turns give 80. Comparing with the
    // turns actually made keeps the test free of the exact speed.
    EXPECT_EQ(Number("Coin1") - coinsBefore, 16 * (turns() - turnsBefore));

    sdk::GameManager::OnGameReset();
    const int coins = Number("Coin1");
    // Play is switched on again by hand after the reset, so that the missing pay can only come
    // from the line being gone and not from the game state.
    sdk::GameManager::Instance()->GameState = sdk::eGameState::Playing;
    Do("wait 2");
    EXPECT_EQ(Number("Coin1"), coins) << "the pool has the line";
}

TEST_F(Squads, ARecordIsCutToFitOrCountsAsAbsent)
{
    // A stored record and what the stage must make of it.
    struct Case {
        std::string Record;
        int Squads, Lines, IncomeLevel;
    };
    // Two kinds of damage are told apart. Values out of range are cut: nine squads become four and
    // the fifth squad's lines are dropped, a count of -1 becomes 1, an income level of -5 becomes
    // 0, and levels 0 and 8 or a negative number of lines add nothing. A record that cannot be
    // read, such as one broken off or with the level "one", counts as absent as a whole, giving
    // one empty squad at income level 0 although it asked for 2 and 2.
    const Case cases[] = {
        {record({R"({"3":2,"1":0})", R"({"1":1})"}, 2, 4), 2, 3, 4},
        {"", 1, 0, 0},
        {record({"{}", "{}", "{}", R"({"1":1})", k_FullSquad}, 9), 4, 1, 0},
        {R"({"Squads":[{"LinesByLevel":{"1":1)", 1, 0, 0},
        {record({R"({"0":1,"8":1,"2":-3,"4":1})", k_FullSquad}, -1, -5), 1, 1, 0},
        {record({R"({"one":1})"}, 2, 2), 1, 0, 0},
        {record({R"({"1":2000000000})"}, 1), 1, SaveSquadsLevel::c_MOST_LINES_OF_A_LEVEL, 0},
        {R"({"Squads":[],"SquadCount":3,"IncomeLevel":1})", 3, 0, 1},
    };
    Enter();
    const int calls = Do("stats")["calls"].AsInt();
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.Record);
        // The record is replaced while the stage is off, and switching the stage on makes it read
        // the new one.
        Stage().Owner()->SetActive(false);
        Keep(expected.Record);
        Stage().Owner()->SetActive(true);
        EXPECT_EQ(Stage().SquadCount(), expected.Squads);
        EXPECT_EQ(Stage().LineCount(), expected.Lines);
        // Each line listens to the clock once. A higher count would mean that lines of the
        // previous case are still subscribed.
        EXPECT_EQ(Stage().OnTimeUpdate.Count(), expected.Lines);
        EXPECT_EQ(Stage().IncomeLevel(), expected.IncomeLevel);
    }
    EXPECT_EQ(Do("stats")["calls"].AsInt(), calls) << "one repeating save";

    // Goes on from the last case, three squads without lines, and ends at four squads of seven.
    while (!Stage().IsFull())
        Stage().AddLineOrQuad();
    EXPECT_EQ(Stage().LineCount(), 28);
}

TEST_F(Squads, ComingBackPaysNothingByItself)
{
    Keep(record({k_FullSquad}, 1));
    Enter();
    Do("wait 1");
    const int coins = Number("Coin1");
    // Off and on within one frame, with no time for a turn, so any coin gained would come from the
    // return itself.
    Stage().Owner()->SetActive(false);
    Stage().Owner()->SetActive(true);
    EXPECT_EQ(Number("Coin1"), coins);
}

// Two lines of a level become one of the next. From three at level 1 and one at level 2, the first
// merge leaves 1 and 2, the second turns the two at level 2 into one at level 3, and the third
// finds no pair below the top. The two at level 7 stay.
TEST_F(Squads, MergingClimbsFromTheLowestLevelAndSparesTheTop)
{
    Keep(record({R"({"7":2,"1":3,"2":1})"}, 1, 2));
    Enter();
    Squad& squad = *Stage().Squads().front();
    EXPECT_EQ(squad.GetPotential(1), -2);
    EXPECT_EQ(squad.GetPotential(2), 1);
    for (int merge = 0; merge < 3; ++merge)
        squad.MergeLines();
    // Gives the stage time to store the merged lines. The texts must match in order too: the
    // levels keep their places from the old record, level 2 stays with 0, and level 3 is added at
    // the end.
    Do("wait 3.1");
    EXPECT_EQ(Stored("Level1").AsText(), record({R"({"7":2,"1":1,"2":0,"3":1})"}, 1, 2));
}

TEST_F(Squads, FinishingChargesOnceAndKeepsTheSquads)
{
    Keep(record({k_FullSquad}, 1));
    EnterStill();
    Do("tap Next Level Button");
    EXPECT_EQ(sdk::GameManager::Instance()->GameState, sdk::eGameState::Playing);

    // Twice the price, so that a second charge would be affordable and would show in the coins.
    Do(fmt::format("set Coin1 {}\ntap Next Level Button", 2 * Tuning().m_SquadNextLevelPrice));
    // Sent straight to the driver with the answer ignored, because it does not matter whether this
    // tap finds a button, only that it costs nothing.
    m_Driver.Execute("tap Next Level Button");
    EXPECT_EQ(sdk::GameManager::Instance()->GameState, sdk::eGameState::Finished);
    EXPECT_EQ(Number("Coin1"), Tuning().m_SquadNextLevelPrice);
    EXPECT_EQ(Stored("Level1").AsText(), record({k_FullSquad}, 1)) << "a quit now keeps the squads";
    // Long enough for the screen to close and for a late save to overwrite the record with
    // something else.
    Do("wait 3.1");
    EXPECT_FALSE(Shows("Screen_Level1"));
    EXPECT_EQ(Stored("Level1").AsText(), record({k_FullSquad}, 1));
}

TEST_F(Squads, AFinishedStageStandsStillWithoutTheFlashOfATurn)
{
    Keep(record({k_FullSquad}, 1));
    Do(fmt::format("set Coin1 {}", Tuning().m_SquadNextLevelPrice));
    // The lines must move here, or there would be no turns to flash, so EnterStill will not do.
    Enter();
    Do("wait 1.3\ntap Next Level Button\nwait 0.5");
    ASSERT_EQ(sdk::GameManager::Instance()->GameState, sdk::eGameState::Finished);
    const auto ripples = Stage().Squads().front()->Owner()->GetAllInChildren<SpriteRenderer>();
    // Ripple sprites exist whether or not they show; one counts as flashing when its alpha is
    // above 0.
    const auto isFlashing = [&] {
        return std::ranges::any_of(ripples, [](const SpriteRenderer* i_Sprite) {
            return i_Sprite->Owner()->Name() == "Ripple" && i_Sprite->GetColor().a > 0;
        });
    };
    EXPECT_FALSE(isFlashing()) << "the lines stopped, and so did their turns";
    Stage().Owner()->SetActive(false);
    Stage().Owner()->SetActive(true);
    Do("wait 2");
    EXPECT_TRUE(isFlashing()) << "coming back sets them swinging again";
}

TEST_F(StageShop, ATicketPaysOnceInTwentySecondsAndThenAVideoDoes)
{
    Do("set AdTicket 2\nset Coin1 0");
    EnterStill();
    // The first tap takes a ticket. 19 seconds later the second buys nothing, and at 20.1 seconds
    // the ticket label is back.
    Do("tap Line Button\nwait 19\ntap Line Button");
    EXPECT_EQ(Stage().LineCount(), 1);
    EXPECT_EQ(Number("AdTicket"), 1);
    EXPECT_FALSE(Shows("Line Button/RV/Payment/Ticket Label"));

    Do("wait 1.1");
    EXPECT_TRUE(Shows("Line Button/RV/Payment/Ticket Label"));
    Do("tap Line Button\nwait 0.5\ntap Line Button\nwait 0.5\ntap Test Ad/Close Button\nwait 5");
    EXPECT_EQ(Stage().LineCount(), 2) << "the video was closed early";
    Do("tap Line Button\nwait 3.3\ntap Test Ad/Close Button\nwait 0.5");
    EXPECT_EQ(Stage().LineCount(), 3);
    EXPECT_EQ(Number("AdTicket"), 0);
    EXPECT_EQ(Number("Coin1"), 0);
}

TEST_F(StageShop, LeavingTheMachineEndsATicketsCooldownAndItsClock)
{
    Do("set AdTicket 2\nset Coin1 0\nset IsCouponsTutorialShown 1\nset IsUpgradeMachinesTutorialShown 1");
    EnterStill();
    const std::string payment = "Screen_Level1/Canvas Group/Safe Area/Convert Button/RV/Payment/";
    Do("tap Convert Button");
    ASSERT_FALSE(Shows(payment + "Ticket Label"));
    // Walking to the counter takes the player off the machine's pad, so that Enter can step onto
    // it anew.
    Do("tap Exit Button\nwait 1.5\ntap Claim Button\nwait 1\nwalk Counter/Pad");
    Enter();
    EXPECT_TRUE(Shows(payment + "Ticket Label")) << "no coin has come in since";
    Do("tap Convert Button");
    EXPECT_EQ(Number("AdTicket"), 0);
}

TEST_F(StageShop, OnlyAPaidConversionRaisesItsPrice)
{
    Do("set AdTicket 1\nset Coin1 50");
    EnterStill();
    EXPECT_FALSE(Shows("Info Button"));
    Do("tap Convert Button\nwait 0.6");
    // The 50 coins pay for this conversion and the ticket is left over for the one after the
    // restart.
    EXPECT_EQ(Number("Coin1"), 0);
    EXPECT_EQ(Number("MachineLevel_0"), 1);
    EXPECT_TRUE(Shows("Info Button"));
    EXPECT_TRUE(Shows("Screen_MachineUpgradeTutorial"));

    Do("restart");
    EnterStill();
    const std::string income = Text("Convert Button/RV/Income/Pair/Text");
    Do("tap Convert Button");
    // The same machine is 0 in one key and 1 in the other. The ticket raised the machine from 1 to
    // 2, while the level behind the price stayed at 1, since only the first conversion was paid in
    // coins.
    EXPECT_EQ(Number("MachineLevel_0"), 2);
    EXPECT_EQ(Number("ConvertLevel_1"), 1);
    EXPECT_NE(Text("Convert Button/RV/Income/Pair/Text"), income);
}

TEST_F(StageShop, TheUpgradeExplanationFadesOutWhenDismissed)
{
    Do("set AdTicket 1\nset Coin1 50");
    EnterStill();
    Do("tap Convert Button\nwait 0.6");
    const std::string explanation = "Screen_MachineUpgradeTutorial";
    ASSERT_TRUE(Shows(explanation));
    Do("tap " + explanation + "/Canvas Group/Safe Area/Popup/Close Button");
    // Checked with no wait after the tap: the window must still be active while it fades, and gone
    // 0.3 seconds later.
    EXPECT_TRUE(Shows(explanation)) << "gone in the frame of the tap, with no fade";
    Do("wait 0.3");
    EXPECT_FALSE(Shows(explanation));
}

TEST_F(StageShop, TheConversionThatReachesTheTopShowsMaxAtOnceAndNoMoreAreSold)
{
    Do("set IsCouponsTutorialShown 1\nset IsUpgradeMachinesTutorialShown 1\nset MachineLevel_1 9\nset Coin2 1000000");
    EnterStill(1);
    // The price is read before the tap because it follows the machine's level. Level 9 is one
    // below the top, so just one conversion is charged and the second tap must leave the coins
    // alone.
    const int coins = Number("Coin2") - Tuning().Level3.Economy.CurrentConvertPrice();
    Do("tap Convert Button");
    EXPECT_EQ(PriceOn("Screen_Level3/Canvas Group/Safe Area/Convert Button/Disabled"), "MAX")
        << "before a coin comes in";
    Do("tap Convert Button");
    EXPECT_EQ(Number("MachineLevel_1"), 10);
    EXPECT_EQ(Number("Coin2"), coins);
}

TEST_F(StageShop, TheIncomeBadgeAndTheInfoButtonBesideItTakeTheirOwnTaps)
{
    Do("set IsUpgradeMachinesTutorialShown 1\nset AdTicket 3\nset Coin2 0");
    EnterStill(1);
    const auto controlAt = [](Vec2 i_Pixel) { return PointerRouter::ControlAt(i_Pixel); };
    const auto rectOf = [](const std::string& i_Name) {
        return driver::RequireObject(i_Name).Get<RectTransform>()->ScreenRect(nullptr);
    };
    // Window shapes of 9:16, 3:7 and 3:4, since the layout moves the badge and the info button
    // with the shape. The wait lets it settle before places are read.
    for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(432, 1008), Vec2Int(768, 1024)}) {
        Screen::SetSize(size);
        Do("wait 0.5");
        const SceneObject& badge = driver::RequireObject("Income Button/RV/Payment/Ticket Label");
        ASSERT_TRUE(badge.IsActive());
        const Rect ticket = rectOf("Income Button/RV/Payment/Ticket Label");
        // Probes three quarters of the way along the badge, the part nearest the info button,
        // where a neighbour's touch area could reach over it.
        EXPECT_EQ(controlAt({ticket.Min.x + ticket.Size.x * 0.75f, ticket.Center().y}), badge.GetInParents<Control>())
            << size.x << "x" << size.y << ": the right of the badge";
        const Rect info = rectOf("Info Button/Icon");
        // Two pixels inside the icon's left edge, the matching place on the other side.
        EXPECT_EQ(controlAt({info.Min.x + 2, info.Center().y}), driver::RequireObject("Info Button").Get<Control>())
            << size.x << "x" << size.y << ": the left edge of the info button";
    }
}

TEST_F(StageShop, ALineStageSellsAtItsOwnPricesForItsOwnCoin)
{
    Do("set Coin2 1000000\nset Coin1 7\nset IncomeLevel_2 19");
    EnterStill(1);
    const EconomyParameters& prices = Tuning().Level3.Economy;
    // One line and one income, although income is tapped twice: from level 19 the first tap
    // reaches the top of 20 and the second must be free. Both prices are read before they rise.
    const int left = Number("Coin2") - prices.CurrentAddLinePrice() - prices.CurrentIncomePrice();
    const std::string perSecond = Text("Screen_Level3/Canvas Group/Safe Area/Income/Text");
    Do("tap Line Button\ntap Income Button\ntap Income Button");
    EXPECT_NEAR(Number("Coin2"), left, 100) << "a new logo may touch a wall";
    EXPECT_EQ(Number("Coin1"), 7);
    EXPECT_EQ(Number("ProgressionLevel_2"), 2);
    EXPECT_EQ(Number("IncomeLevel_2"), 20);
    EXPECT_NE(Text("Screen_Level3/Canvas Group/Safe Area/Income/Text"), perSecond);

    Do("tap Exit Button\nwait 1");
    EXPECT_FALSE(Shows("Screen_Level3"));
}

}  // namespace
