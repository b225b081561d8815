/*
 * Follows earned currency from a sender through flying icons to the stored amount and the counters
 * on the screen. A test describes the flight, sends an amount and then waits, while a listener on
 * the storage records each credit as it arrives. The rule behind most of the checks is that the
 * full amount is credited exactly once, however the flight ends, and that every icon goes back to
 * its pool. The remaining tests cover how amounts are written and the messages that rise when
 * something is earned.
 */
#include "engine/ui/Text.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/input/HUDManager.h"
#include "framework/core/pool/PoolManager.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/coins/CoinSender.h"
#include "framework/presentation/coins/CoinUpdater.h"
#include "framework/presentation/collectables/CollectableManager.h"
#include "framework/presentation/collectables/CollectableSender.h"
#include "framework/presentation/collectables/CollectableUpdater.h"
#include "game/hall/config/GameConfig.h"
#include "game/hall/phases/GamePhaseController.h"
#include "game/stages/LevelManager.h"
#include "support/FrameworkTest.h"

#include <numeric>

using namespace engine;
using namespace sdk;
using enum eCollectableType;

namespace {

template <class Sender>
Sender* addSender(SceneObject* i_Parent)
{
    // The text and icon children are made before the sender is added, so they are there by the
    // time it looks for them.
    SceneObject* object = i_Parent->AddChild("Sender");
    object->AddChild("Coin Text")->Add<Text>();
    object->AddChild("Coin Icon")->Add<RectTransform>();
    return object->Add<Sender>();
}

class CollectablesTest : public FrameworkTest {
protected:
    CollectablesTest()
    {
        Start([this](const content::GameScene& i_Scene) {
            m_Sender = addSender<CollectableSender>(i_Scene.Hud);
            m_CoinSender = addSender<CoinSender>(i_Scene.Hud);
        });
        m_Sender->m_CollectableType = Cash;
        // Makes the sender use the flight described here instead of the tuned one, so the timings
        // below do not depend on the game's settings.
        m_Sender->m_IsOverrideAnimData = true;
        m_Flight.SendAmount = 8;
        m_Flight.DelayBetween = 0.1f;
        m_Flight.DelayCurve = Curve::Linear(1, 1);
        m_Flight.FinalAnimData.Duration = 0.3f;
        // Records each change of a stored amount, whatever its type, so tests see the separate
        // shares and not just the total.
        StorageManager::OnCollectableAmountChanged.Add(
            m_Sender, [this](eCollectableType, int i_Earned, int) { m_Credits.push_back(i_Earned); });
    }

    void Send(int i_Amount)
    {
        // The flight is copied at each send, so a test changes m_Flight first and then sends.
        // Credits and completions start afresh with every flight.
        m_Sender->m_OverrideAnimData.LinearAnimMode = m_Flight;
        m_Credits.clear();
        m_Completions = 0;
        m_Sender->Set(i_Amount);
        m_Sender->Send([this] { ++m_Completions; });
    }

    // Counts the objects of a type that are out of the pool. Zero after a flight means that no
    // icon was left behind.
    static size_t Out(ePoolType i_Type) { return PoolManager::Instance()->ActiveObjects.At(i_Type).List.size(); }
    static CollectableUpdater* Counter(eCollectableType i_Type)
    {
        return CollectableManager::Instance()->DefaultCollectableTarget(i_Type);
    }

    CollectableSender* m_Sender = nullptr;
    CoinSender* m_CoinSender = nullptr;
    AnimationData::SendAnimData::LinearAnimData m_Flight;
    std::vector<int> m_Credits;
    int m_Completions = 0;
};

TEST_F(CollectablesTest, BigNumbersAreShortened)
{
    // Amounts below 10,000, negative ones included, are written in full. Above that, a scaled
    // value below 100 gets up to two decimals and a larger one a single decimal, with trailing
    // zeros dropped. The unit is chosen before rounding, so 999,999 becomes 1000k and not 1M.
    const std::pair<int, const char*> cases[] = {{-20'000, "-20000"},  {9999, "9999"},         {10'000, "10k"},
                                                 {12'345, "12.35k"},   {123'456, "123.5k"},    {999'999, "1000k"},
                                                 {1'234'567, "1.23M"}, {150'060'000, "150.1M"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(hideBigNumber(amount), text);

    Counter(Cash)->m_IsUseInfinite = true;
    // The limit itself is still shown as a number and only a larger amount turns into the sign.
    // The last case shows that the counter finds its way back to plain numbers.
    for (const auto& [amount, text] : {std::pair{100'000'000, "100M"}, {100'000'001, "∞"}, {7, "7"}}) {
        StorageManager::Instance()->SetCollectable(Cash, amount);
        EXPECT_EQ(Counter(Cash)->m_CollectableText->GetText(), text);
    }
}

TEST_F(CollectablesTest, IconsCreditTheirSharesAsTheyLand)
{
    struct Case {
        int Amount, FixedCount;
        std::vector<int> Shares;
    };
    m_Flight.ItemCost = 10;
    m_Flight.MaxAmount = 3;
    // Every icon carries the whole part of the division and the last one also takes the rest: 100
    // over 8 gives seven times 12 and then 16. Without a fixed count, the number follows from the
    // cost of 10 per icon: 1000 would need 100 icons but is held to 3, and 5 still gets one.
    for (const Case& each : {Case{100, 8, {12, 12, 12, 12, 12, 12, 12, 16}},
                             {2, 3, {0, 0, 2}},
                             {0, 2, {0, 0}},
                             {1000, 0, {333, 333, 334}},
                             {5, 0, {5}}}) {
        m_Flight.IsSpecificAmount = each.FixedCount > 0;
        m_Flight.SendAmount = each.FixedCount;
        Send(each.Amount);
        // The final leg alone takes 0.3 seconds, so nothing may be credited yet.
        Wait(0.2f);
        EXPECT_TRUE(m_Credits.empty());
        Wait(2);
        EXPECT_EQ(m_Credits, each.Shares);
        EXPECT_EQ(m_Completions, 1);
        EXPECT_EQ(Out(ePoolType::CollectableUI), 0u);
    }
}

TEST_F(CollectablesTest, AFlightCutShortCreditsEverythingOnce)
{
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"reset", [] { GameManager::Instance()->ResetGame(); }},
        {"switch", [] { LevelManager::OnLevelSwitched(0, true); }},
        {"hidden sender", [&] { m_Sender->Owner()->SetActive(false); }},
        {"hidden counter, then switch",
         [] {
             // This case has to stay last, because nothing in the loop leaves the machine again
             // and the counter would stay hidden for later cases.
             GamePhaseController::OnPhaseChanged(eGamePhase::ArcadeMachine);
             LevelManager::OnLevelSwitched(0, true);
         }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        // The case with the hidden sender leaves it switched off, and a new flight needs it
        // active.
        m_Sender->Owner()->SetActive(true);
        Send(100);
        // Lands in the middle of the flight, before the last icon has arrived.
        Wait(0.45f);
        interrupt();
        Wait(2);
        // The split between landed icons and the remainder depends on timing, so only the sum is
        // compared.
        EXPECT_EQ(std::reduce(m_Credits.begin(), m_Credits.end()), 100) << name;
        // A flight that is cut short still pays out but does not call its completion.
        EXPECT_EQ(m_Completions, 0) << name;
        EXPECT_EQ(Out(ePoolType::CollectableUI), 0u) << name;
    }
}

TEST_F(CollectablesTest, TheSingleCoinCounterFollowsThePlainCoin)
{
    GameConfig::Instance()->HUD.IsUseCollectables = false;
    CoinUpdater* counter = HUDManager::Instance()->m_CoinUpdater;
    // This counter is moved under the HUD and switched on by hand, so that it is active while the
    // coins arrive.
    counter->Owner()->SetParent(m_Scene.Hud);
    counter->Owner()->SetActive(true);
    m_CoinSender->SetCoins(103);
    m_CoinSender->SendCoins([this] { ++m_Completions; });
    Wait(3);
    EXPECT_EQ(counter->m_CoinText->GetText(), "103");

    // The sender keeps its amount, so this sends another 103. The reset cuts the flight short, yet
    // the counter reaches 206 while the completions stay at 1.
    m_CoinSender->SendCoins([this] { ++m_Completions; });
    Wait(0.2f);
    GameManager::Instance()->ResetGame();
    Wait(3);
    EXPECT_EQ(counter->m_CoinText->GetText(), "206");
    EXPECT_EQ(m_Completions, 1);
}

TEST_F(CollectablesTest, AnEarnMessageRisesAndReturnsToItsOwnPool)
{
    // The position starts at a height of 2, which is what the rise is measured against below.
    CollectableManager::Instance()->ShowEarnMessage_Level4(Coin6, 12'345, eCollectableEarnMessageAnimType::Level4,
                                                           {1, 2, 3});
    const SceneObject* message =
        PoolManager::Instance()->ActiveObjects.At(ePoolType::CollectableEarnMessage4).List.at(0);
    Wait(0.2f);
    EXPECT_EQ(message->GetInChildren<Text>()->GetText(), "+12.35k");
    EXPECT_GT(message->Position().y, 2);
    Wait(2);
    EXPECT_EQ(Out(ePoolType::CollectableEarnMessage4), 0u);
    // The message only displays the amount. Showing it must not credit anything.
    EXPECT_TRUE(m_Credits.empty());
}

// Each step of the rise starts where the one before it ended.
TEST_F(CollectablesTest, AnEarnMessageRisesByAllItsSteps)
{
    // The expected height is taken from the tuned steps themselves, so the test still holds when
    // they are retuned.
    const auto& look = EntryOrDefault(GameConfig::Instance()->HUD.AnimationData->EarnMessageAnim,
                                      eCollectableEarnMessageAnimType::Level5)
                           .SimpleTextAnimMode;
    CollectableManager::Instance()->ShowEarnMessage_Level5(Coin4, 10, eCollectableEarnMessageAnimType::Level5, {});
    const SceneObject* message =
        PoolManager::Instance()->ActiveObjects.At(ePoolType::CollectableEarnMessage5).List.at(0);
    float highest = 0;
    // The message becomes inactive when it returns to its pool, which ends the loop. Its height is
    // sampled once per frame until then.
    while (message->IsActive()) {
        highest = std::max(highest, message->Position().y);
        Frames(1);
    }
    const float rise = look.StartOffset + look.AppearOffset + look.MoveOffset + look.DisappearOffset;
    // Sampling by frames can miss the very top, so a quarter of the last step is allowed. Leaving
    // out that whole step would still fail.
    EXPECT_NEAR(highest, rise, look.DisappearOffset / 4);
}

}  // namespace
