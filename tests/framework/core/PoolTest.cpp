/*
 * Checks how pooled objects are made, handed out and taken back. Each test builds a scene with one
 * pool from a table of definitions, then takes objects out by type and returns them directly,
 * through a game event or through a timer on the object itself. Identity matters throughout:
 * comparing pointers shows whether an object was reused or newly made.
 */
#include "framework/core/flow/GameManager.h"
#include "framework/core/pool/AutoReturnPoolElement.h"
#include "framework/core/pool/PoolManager.h"
#include "game/stages/LevelManager.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace sdk;
using enum ePoolType;

namespace {

struct Use final : Component {
    std::vector<Vec3> EnabledAt;
    // Storing the position at the moment of enabling shows both how often an object woke and that
    // it had been placed before it did.
    void EnableHook() override { EnabledAt.push_back(Owner()->Position()); }
};

Template item()
{
    return {"Item", [](SceneObject* i_Root) { i_Root->Add<Use>(); }};
}

class PoolTest : public EngineTest {
protected:
    static PoolManager* makePool(
        const DictionaryPoolTypeListPoolConfig& i_Definitions,
        const std::function<void(PoolManager*)>& i_Author = [](PoolManager*) {})
    {
        const auto build = [&](SceneObject* i_Root) {
            auto* pool = i_Root->Add<PoolManager>();
            pool->PoolItemsDefinition = i_Definitions;
            // Runs inside the build and after the definitions are set, so a test can prepare
            // objects that the pool finds when it starts.
            i_Author(pool);
        };
        return Build(build)->Get<PoolManager>();
    }
};

TEST_F(PoolTest, AListIsCopiedRoundByRoundWithoutItsEmptyEntries)
{
    // Two rounds over the two filled entries give four copies, and both copies of a round share
    // its number.
    PoolManager* pool =
        makePool({{Emoji, {.UseList = true, .CorvelList = {item(), {}, item()}, .InitialQuantity = 2}}});
    std::vector<std::string> names;
    for (const SceneObject* copy : pool->Owner()->FindChild("Pool Holder/Emoji")->Children())
        names.push_back(copy->Name());
    EXPECT_THAT(names, testing::ElementsAre("Emoji Pool 0", "Emoji Pool 0", "Emoji Pool 1", "Emoji Pool 1"));
    EXPECT_THROW(pool->Dequeue(Token), UsageError);
}

TEST_F(PoolTest, AnObjectWakesOnceForEachUseAndTheLastBackIsTheFirstOut)
{
    PoolManager* pool = makePool({{Token, {.Corvel = item(), .InitialQuantity = 1}}});
    SceneObject* hidden = SceneObject::Create("Hidden");
    SceneObject* first = pool->Dequeue(Token);
    // The one prepared object is already out, so this one is made on demand and gets a name
    // without a number.
    SceneObject* extra = pool->Dequeue(Token, c_UP, {}, Vec3(2), hidden);
    EXPECT_EQ(extra->Name(), "Token Pool ");
    hidden->SetActive(false);

    pool->Queue(Token, first);
    pool->Queue(Token, extra);
    // Returning the same object twice must not store it twice, or two later users would share it.
    // The third request below therefore gets a new object.
    pool->Queue(Token, first);
    EXPECT_EQ(pool->Dequeue(Token), extra);
    // There are two entries for two uses: hiding the parent and going back to the pool add none.
    // The scale of 2 from the first use is kept.
    EXPECT_EQ(extra->Get<Use>()->EnabledAt, (std::vector{c_UP, c_ZERO}));
    EXPECT_EQ(extra->LocalScale(), Vec3(2));
    EXPECT_EQ(pool->Dequeue(Token), first);
    EXPECT_NE(pool->Dequeue(Token), first);
}

TEST_F(PoolTest, AResetOrASwitchTakesBackAllButTheHallsOwn)
{
    PoolManager* pool = makePool({{Token, {.Corvel = item()}}, {FoodItem, {.Corvel = item()}}});
    const SceneObject* token = pool->Dequeue(Token);
    const SceneObject* food = pool->Dequeue(FoodItem);
    // The reset takes back the food but leaves the token out, and so does the level switch below.
    GameManager::OnGameReset();
    EXPECT_FALSE(food->IsActive());
    EXPECT_EQ(pool->Dequeue(FoodItem), food);
    LevelManager::OnLevelSwitched(0, true);
    EXPECT_FALSE(food->IsActive());
    EXPECT_TRUE(token->IsActive());
}

TEST_F(PoolTest, APoolThatStandsReadyIsAdopted)
{
    SceneObject* ready = nullptr;
    // An object already standing under the holder counts as stock. The pool hands it out and has
    // nothing left, so the three initial copies were not made.
    PoolManager* pool = makePool({{Token, {.Corvel = item(), .InitialQuantity = 3}}}, [&](PoolManager* io_Pool) {
        io_Pool->PoolHolder = io_Pool->Owner()->AddChild("Pool Holder");
        ready = io_Pool->PoolHolder->AddChild("Token")->AddChild("Ready");
    });
    EXPECT_EQ(pool->Dequeue(Token), ready);
    EXPECT_TRUE(pool->AvailableObjects.At(Token).List.empty());
}

TEST_F(PoolTest, AnElementThatReturnsItselfGetsItsWholeTimeInEveryUse)
{
    const auto build = [](SceneObject* i_Root) {
        auto* element = i_Root->Add<AutoReturnPoolElement>();
        element->m_PoolType = Emoji;
        element->m_Delay = 1;
    };
    PoolManager* pool = makePool({{Emoji, {.Corvel = {"Emoji", build}}}});
    SceneObject* emoji = pool->Dequeue(Emoji);
    Wait(0.8f);
    // The object goes back after 0.8 of its 1 second. A timer left over from that use would end
    // the next one after 0.2 seconds, but it lasts past 0.8 and ends by 1.1.
    pool->OnCoreLoop_Reset();
    ASSERT_EQ(pool->Dequeue(Emoji), emoji);
    Wait(0.8f);
    EXPECT_TRUE(emoji->IsActive());
    Wait(0.3f);
    EXPECT_FALSE(emoji->IsActive());

    // Disabling the element returns its object at once, without waiting for the delay.
    pool->Dequeue(Emoji)->Get<AutoReturnPoolElement>()->SetEnabled(false);
    EXPECT_FALSE(emoji->IsActive());
}

}  // namespace
