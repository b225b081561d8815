/*
 * Runs the five line stages in one built scene and checks what they share: rebuilding stored
 * lines, linking, paying, fever and the camera view. Each Design pairs a stage's rules with its
 * machine id, its coin and the link counts expected of it, and the parameterized tests run once
 * per Design. A test usually stores a line count and enters the stage through Enter(), then buys
 * lines through the rules or lets time pass and counts the active objects. Tests for a single
 * stage set its tuning in the shared GameConfig first.
 */
#include "content/stages/lines/LineStages.h"
#include "content/stages/lines/LogoLoops.h"
#include "engine/animation/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/input/InputManager.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/LevelManager.h"
#include "game/stages/diameters/Level5.h"
#include "game/stages/fever/FeverController.h"
#include "game/stages/logos/Level3.h"
#include "game/stages/oscillators/Level6.h"
#include "game/stages/pendulums/Level2.h"
#include "game/stages/rings/Level4.h"
#include "support/FrameworkTest.h"

using namespace engine;
using namespace Project;
using sdk::eCollectableType;

namespace {

struct Design {
    // Only the address is taken when the constants below are built, so they do not depend on the
    // stages' own constants being initialized first.
    const LineDesign* Rules;
    int Machine;
    eCollectableType Coin;
    // Links expected with all 40 lines, and in the next field with twelve, when the second segment
    // holds two lines.
    int LinksWhenFull;
    int LinksOfTwelve;
};

const Design c_PENDULUMS{&Level2::c_DESIGN, 4, eCollectableType::Coin5, 0, 0};
// The counts are those of a chain through the ten lines of each segment: 4 * 9 = 36 in full, and 9
// + 1 = 10 for twelve lines.
const Design c_LOGOS{&Level3::c_DESIGN, 1, eCollectableType::Coin2, 36, 10};
const Design c_RINGS{&Level4::c_DESIGN, 5, eCollectableType::Coin6, 40, 2};
const Design c_DIAMETERS{&Level5::c_DESIGN, 2, eCollectableType::Coin3, 40, 2};
const Design c_OSCILLATORS{&Level6::c_DESIGN, 3, eCollectableType::Coin4, 40, 2};

class LineStageTest : public FrameworkTest {
protected:
    LineStageTest() { Start(content::BuildLineStages); }

    static sdk::StorageManager& Storage() { return *sdk::StorageManager::Instance(); }
    static void Play() { sdk::GameManager::Instance()->GameState = sdk::eGameState::Playing; }

    // Stores the line count and enters the stage, leaving it in m_Stage. The count has to be
    // stored first, because the stage builds its lines from it on entry. Storage numbers the
    // levels from one and EnterLevel from zero, hence the + 1.
    void Enter(const Design& i_Design, int i_StoredLines)
    {
        Storage().SetProgressionLevel(i_Design.Machine + 1, i_StoredLines);
        m_Scene.Stages->SetActive(true);
        LevelManager::Instance()->EnterLevel(i_Design.Machine);
        // Searching active objects only finds the stage just entered, as the others are inactive.
        m_Stage = m_Scene.Stages->GetInChildren<LineStage>(eSearch::ActiveOnly);
    }

    template <class T>
    int Shown() const
    {
        return static_cast<int>(m_Scene.Root->GetAllInChildren<T>(eSearch::ActiveOnly).size());
    }

    void StartFever()
    {
        // Set before the taps, so that fever outlasts every wait in a test and can end only
        // through something the test does.
        m_Play.Fever.FeverDuration = 1000;
        while (!m_Stage->m_FeverController->IsFeverMode()) {
            sdk::InputManager::OnInputDown({});
            Frames(1);
        }
    }

    int PaymentsIn(float i_Seconds)
    {
        int payments = 0;
        // The handler refers to the local counter, so it has to be cleared before this method
        // returns.
        Level::OnIncome.Set([&] { ++payments; });
        Wait(i_Seconds);
        Level::OnIncome.Clear();
        return payments;
    }

    GamePlayVariablesEditor& m_Play = GameConfig::Instance()->GamePlay;
    LineStage* m_Stage = nullptr;
};

class EveryLineStageTest : public LineStageTest, public testing::WithParamInterface<Design> {};

INSTANTIATE_TEST_SUITE_P(Designs, EveryLineStageTest,
                         testing::Values(c_PENDULUMS, c_LOGOS, c_RINGS, c_DIAMETERS, c_OSCILLATORS),
                         [](const auto& i_Case) { return i_Case.param.Rules->Screen; });

TEST_P(EveryLineStageTest, RebuildsTheStoredLinesCutToItsRange)
{
    for (const auto& [stored, lines, segments] :
         {std::array{11, 11, 2}, {10, 10, 1}, {999, 40, 4}, {-3, 1, 1}, {21, 21, 3}}) {
        Enter(GetParam(), stored);
        EXPECT_EQ(Shown<LineBase>(), lines);
        EXPECT_EQ(Shown<SegmentBase>(), segments);
        EXPECT_EQ(m_Stage->Progression(), lines);
        EXPECT_EQ(m_Stage->Lines().back()->Data().Level(), (lines - 1) % 10);
    }
}

TEST_P(EveryLineStageTest, LinksBoughtLinesAsARebuildDoesAndStopsWhenFull)
{
    Enter(GetParam(), 1);
    // Starting from one line, this makes 41 purchases. The last two come when all 40 lines are
    // there and must change nothing.
    for (int lines = 2; lines <= 42; ++lines) {
        GetParam().Rules->OnLinePurchase();
        if (lines == 12) {
            EXPECT_EQ(Shown<ConnectLineBase>(), GetParam().LinksOfTwelve);
        }
    }
    EXPECT_EQ(m_Stage->Progression(), 40);
    EXPECT_EQ(Shown<ConnectLineBase>(), GetParam().LinksWhenFull);
    EXPECT_EQ(m_Stage->Segments().back()->SpawnLine(), nullptr);

    // Another stage is visited in between, so links left over from it, or from the first visit,
    // would show up as a wrong count.
    Enter(c_OSCILLATORS, 25);
    Enter(GetParam(), 40);
    Wait(1.1f);
    EXPECT_EQ(Shown<ConnectLineBase>(), GetParam().LinksWhenFull);
    m_Scene.Stages->SetActive(false);
    EXPECT_EQ(Shown<ConnectLineBase>(), 0);
}

TEST_P(EveryLineStageTest, AResetLeavesNoLineAndNoLink)
{
    Enter(GetParam(), 40);
    sdk::GameManager::Instance()->ResetGame();
    Wait(1.1f);
    EXPECT_EQ(Shown<LineBase>() + Shown<ConnectLineBase>(), 0);
}

TEST_P(EveryLineStageTest, PaysItsOwnCoinOnlyWhilePlaying)
{
    // The game is not in the Playing state yet, so five seconds must bring no payment.
    Enter(GetParam(), 1);
    EXPECT_EQ(PaymentsIn(5), 0);
    EXPECT_EQ(Storage().GetCollectable(GetParam().Coin), 0);

    Play();
    const int payments = PaymentsIn(10);
    EXPECT_NEAR(payments, 6, 1);
    // With a single line on the stage, every payment is that line's income.
    EXPECT_EQ(Storage().GetCollectable(GetParam().Coin), payments * m_Stage->Lines()[0]->Income());
    EXPECT_EQ(Storage().CoinsAmount(), Storage().GetCollectable(GetParam().Coin));
}

TEST_P(EveryLineStageTest, FeverSpeedsTheClockAndItsTrailsEndWithTheVisit)
{
    Enter(GetParam(), 1);
    StartFever();
    const float before = m_Stage->Time();
    Wait(1);
    // One second of game time moves the stage's clock by the boost value.
    EXPECT_NEAR(m_Stage->Time() - before, m_Play.Boost.SpeedBoostValue(), 0.01);
    EXPECT_GT(m_Stage->Lines()[0]->m_TrailRenderer->Time(), 0);

    // Fever was set to last far longer than this test, so the trail can only have ended because
    // the stage was entered again.
    Enter(GetParam(), 1);
    Wait(1);
    EXPECT_EQ(m_Stage->Lines()[0]->m_TrailRenderer->Time(), 0);
}

TEST_F(LineStageTest, IncomeRoundsHalvesToEvenAndIsAnnouncedWithAPurchase)
{
    m_Play.Level2.Misc.IncomeMultiplier = 2.5f;
    m_Play.Level2.Data.IncomePerLevel = 1;
    m_Play.Level2.Data.IncomePerUpgrade = 1;
    int total = 0;
    // Added before Enter(), because entering already announces a total.
    Level2::OnTotalIncomeChanged.Add([&](int i_Total) { total = i_Total; });
    Enter(c_PENDULUMS, 3);
    // The three lines earn 1, 2 and 3 before the multiplier. Times 2.5 that is 2.5, 5 and 7.5, and
    // the halves go to the even neighbour: 2, 5 and 8. The purchase then doubles each.
    EXPECT_EQ(total, 2 + 5 + 8);
    Level2::c_DESIGN.OnIncomePurchase();
    EXPECT_EQ(total, 4 + 10 + 16);
}

TEST_F(LineStageTest, TheViewWidensWithEachSegment)
{
    // Gives the camera two seconds to finish its move before the state is read.
    const auto view = [this] {
        Wait(2);
        return m_Stage->GetInChildren<Animator>()->State();
    };
    // Left with a full segment and entered again, a stage is framed as it was when that segment was filled.
    for (const Design& design : {c_PENDULUMS, c_LOGOS, c_RINGS, c_DIAMETERS, c_OSCILLATORS}) {
        SCOPED_TRACE(design.Machine);
        Enter(design, 10);
        EXPECT_EQ(view(), "State1");
        design.Rules->OnLinePurchase();
        EXPECT_EQ(view(), "State2");
        Enter(design, 40);
        EXPECT_EQ(view(), "State4");
        // The tenth line fills the first segment without opening a second, so the view must not
        // widen yet. It is the eleventh that does it, as the step from State1 to State2 shows.
        Enter(design, 8);
        design.Rules->OnLinePurchase();
        design.Rules->OnLinePurchase();
        EXPECT_EQ(view(), "State1");
    }
}

TEST_F(LineStageTest, APendulumStartsAtOneEndAndPaysAtTheOther)
{
    auto& level = m_Play.Level2.Data.Data[0];
    // At speed 0.5 a crossing from -30 to 30 degrees takes two seconds. After 1.9 seconds the
    // angle is -30 + 60 * 0.95 = 27 with nothing paid. The end at two seconds pays once, and at
    // three seconds the pendulum is halfway back, at 0.
    level.m_Speed = 0.5f;
    level.m_MaxAngle = 30;
    Play();
    Enter(c_PENDULUMS, 1);
    // Euler angles may come as 330 instead of -30; DeltaAngle brings them to the signed form.
    const auto angle = [this] { return DeltaAngle(0, m_Stage->Lines()[0]->Owner()->LocalEuler().z); };
    EXPECT_NEAR(angle(), -30, 1);
    EXPECT_EQ(PaymentsIn(1.9f), 0);
    EXPECT_NEAR(angle(), 27, 1);
    EXPECT_EQ(PaymentsIn(1.1f), 1);
    EXPECT_NEAR(angle(), 0, 1);
}

TEST_F(LineStageTest, DiametersFanOutAnewWithEachLine)
{
    Enter(c_DIAMETERS, 3);
    Level5::c_DESIGN.OnLinePurchase();
    // Four lines share a half turn, 180 / 4 = 45 degrees apart from 90 on. Three lines would stand
    // 60 apart, so the purchase has to turn the existing ones as well.
    for (float angle = 90; const LineBase* line : m_Stage->Lines()) {
        EXPECT_NEAR(line->Owner()->LocalEuler().z, angle, 0.01);
        angle += 45;
    }
}

TEST_F(LineStageTest, ATrackFlashesAtAReversalAndFadesBack)
{
    Enter(c_OSCILLATORS, 1);
    const OscillatorStageMisc& look = m_Play.Level6.Misc;
    const auto* line = m_Stage->GetInChildren<Level6Namespace::Line>();
    const auto distanceTo = [&](Color i_Color) {
        // Converting to Vec3 drops the alpha, so only red, green and blue are compared.
        return glm::length(Vec3((line->m_Line->StartColor() - i_Color).ToVec4()));
    };
    // 1 / speed is the time to the first reversal, and the fade-in that follows brings the track
    // to the line's own colour. The later fade-out takes it to FadeColor.
    Wait(1 / line->Data().Speed() + look.FadeInDuration);
    EXPECT_LT(distanceTo(line->Data().Color()), 0.1f);
    Wait(look.FadeOutDuration + 0.1f);
    EXPECT_LT(distanceTo(look.FadeColor), 0.001f);
}

TEST_F(LineStageTest, LogosPayOnceForEveryBounceEvenAtHighSpeed)
{
    int bounces = 0;
    // In one global period a logo bounces 2 * (K + M) times, for example 10 times with K = 3 and M
    // = 2, and each level occurs once in every segment.
    for (const auto& level : m_Play.Level3.Data.Data)
        bounces += LineStage::c_SEGMENT_COUNT * 2 * (level.K + level.M);
    for (const float speed : {2.f, 5.f}) {
        // Both ends of the range get the same value, so all lines run at one speed. The period
        // shrinks by that factor, so the count over GlobalPeriod / speed stays the same while the
        // bounces crowd together.
        m_Play.Level3.Misc.MinMaxSpeedScaler = Vec2(speed);
        Enter(c_LOGOS, 40);
        Play();
        Wait(0.5f);
        EXPECT_NEAR(PaymentsIn(m_Play.Level3.Data.GlobalPeriod / speed), bounces, 4);
    }
}

using LogoLoopsTest = EngineTest;

TEST_F(LogoLoopsTest, TheShippedLoopIsWhatThePathCreatorBakes)
{
    const content::LogoLoop shipped = content::LoadLogoLoops()[0];
    const content::LogoLoop baked = content::BakeLogoLoop(m_Runtime, 0);
    ASSERT_EQ(baked.size(), shipped.size());
    // The loop is closed: its last corner repeats the first.
    EXPECT_EQ(baked.front(), baked.back());
    for (size_t corner = 0; corner < baked.size(); ++corner)
        EXPECT_LT(glm::distance(baked[corner], shipped[corner]), 0.02f);

    // Loops stored for other K and M values no longer fit the tuning and must be refused on
    // loading rather than used.
    ++GameConfig::Instance()->GamePlay.Level3.Data.Data[3].K;
    EXPECT_THROW(content::LoadLogoLoops(), DataError);
}

}  // namespace
