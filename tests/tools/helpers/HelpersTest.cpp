/*
 * Tests small helpers for money, enums, null checks, object names and positions, and the object
 * pool behind Spawner. The pool tests tell objects apart by the number in their names, such as
 * "Coin (3)", and therefore depend on the exact order of spawns and despawns.
 */
#include "engine/audio/AudioClip.h"
#include "support/EngineTest.h"
#include "tools/helpers/EnumExtensions.h"
#include "tools/helpers/KeltoExtensions.h"
#include "tools/helpers/KeltoTransformExtensions.h"
#include "tools/helpers/ObjectExtensions.h"
#include "tools/helpers/StringExtensions.h"
#include "tools/helpers/ValueExtensions.h"
#include "tools/helpers/decimal/Money.h"
#include "tools/helpers/spawning/Spawner.h"

using namespace engine;

namespace {

// The values run from 0, so None is also what a failed conversion to zero gives.
BOOST_DEFINE_ENUM_CLASS(eSnack, None, Corn, Soda)

struct HelpersTest : EngineTest {
    SceneObject* Spawn() { return Spawner::CreateSpawn(m_Coin, c_UP, c_IDENTITY); }
    // The lookup needs an entry for "Coin", so the tests spawn or prespawn before they call this.
    static SpawnerPool& Pool() { return *Spawner::PoolList->at("Coin"); }

    Template m_Coin{"Coin", [](SceneObject*) {}};
};

}  // namespace

TEST_F(HelpersTest, MoneyRoundsHalvesAwayFromZero)
{
    // The third amount lies just below a half and must not be rounded up by way of a shorter
    // number. A tiny negative loses its sign, "2.5" is not padded, and the last amount, 2^96 - 1,
    // must pass without overflow.
    const std::pair<const char*, const char*> cases[] = {
        {"2.345", "2.35"},
        {"-2.345", "-2.35"},
        {"2.3449999999999999999999", "2.34"},
        {"0.005", "0.01"},
        {"-0.001", "0.00"},
        {"2.5", "2.5"},
        {"79228162514264337593543950335", "79228162514264337593543950335"}};
    for (const auto& [amount, rounded] : cases)
        EXPECT_EQ(Money(Decimal::Parse(amount).value()).Value.ToString(), rounded);

    Money exact;
    // Writing to Value skips the rounding, and copying the Money does not catch up on it: 2345
    // with 3 decimals stays 2.345.
    exact.Value = Decimal(2345, 3);
    EXPECT_EQ(Money(exact).Value.ToString(), "2.345");
    EXPECT_EQ(Decimal(250, 2), Decimal(25, 1));
    for (const char* text : {"", "-", "1.2.3", "inf", "2x"})
        EXPECT_FALSE(Decimal::Parse(text)) << text;
}

TEST_F(HelpersTest, ToEnumReadsNamesAndNumbersAndFallsBackToZero)
{
    using EnumExtensions::ToEnum;
    EXPECT_EQ(ToEnum<eSnack>("Soda"), eSnack::Soda);
    EXPECT_EQ(ToEnum<eSnack>("1"), eSnack::Corn);
    EXPECT_EQ(ToEnum<eSnack>("sODA", true), eSnack::Soda);
    // "soda" fails because case counts unless the second argument is true. 4294967297 is 2^32 + 1,
    // which cut to 32 bits would wrongly be 1, or Corn.
    for (const char* text : {"", "soda", "Fries", "4294967297"})
        EXPECT_EQ(ToEnum<eSnack>(text), eSnack::None) << text;
    EXPECT_EQ(ToEnum<int>("2"), 0);
}

TEST_F(HelpersTest, NullAndEmptyAreToldApartFromValues)
{
    // A default Vec3 counts as null, but an empty string and an optional that holds 0 do not.
    EXPECT_TRUE(GenericExtensions::IsTNull(Vec3()) && GenericExtensions::IsTNull(Ref<SceneObject>()));
    EXPECT_FALSE(GenericExtensions::IsTNull(std::string()) || GenericExtensions::IsTNull(std::optional(0)));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(std::optional(std::vector<int>())));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(nullptr) && StringExtensions::IsNullOrEmpty(std::string()));
    // The cast hides the static type, so the answer has to come from the object itself.
    EXPECT_TRUE(ObjectExtensions::IsA<Spawner>(static_cast<Object*>(Spawner::instance())));
    EXPECT_TRUE(ObjectExtensions::IsNotA<Spawner>(static_cast<Object*>(nullptr)));
    EXPECT_TRUE(KeltoExtensions::LoadFromResources<AudioClip>("ui/click"));
    EXPECT_FALSE(KeltoExtensions::LoadFromResources<AudioClip>("ui/nothing", true));
}

TEST_F(HelpersTest, ObjectsAreNamedFromTheTopAndMovedByOneAxis)
{
    SceneObject* hall = SceneObject::Create("Hall");
    SceneObject* pad = hall->AddChild("Counter", {10, 20, 30})->AddChild("Pad");
    EXPECT_EQ(KeltoExtensions::ToStringParentHierarchy(hall), "Hall");
    EXPECT_EQ(KeltoExtensions::ToStringParentHierarchy(pad), "Hall > Counter > Pad");

    KeltoTransformExtensions::SetPositionY(pad, 2);
    KeltoTransformExtensions::SetPositionLocalZ(pad, 0.5f);
    // Y was set in world space. Z was set relative to Counter, which stands at 30, so 0.5 becomes
    // 30.5.
    EXPECT_EQ(KeltoExtensions::ToV3String(pad->Position()), "10, 2, 30.5");
}

TEST_F(HelpersTest, TheSpawnerReusesWhatCameBackLastAndOnlyOnce)
{
    Spawn();
    SceneObject* second = Spawn();
    Spawn();
    Spawner::Despawn(second);
    // The second call must change nothing. If it put the object into the pool twice, the spawn
    // after next would return it again instead of creating "Coin (3)".
    Spawner::Despawn(second);
    EXPECT_EQ(Pool().GetActiveSpawns().size(), 2);

    EXPECT_EQ(Spawn(), second);
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(Spawn()->Name(), "Coin (3)");

    Pool().ClearPool();
    // Clearing also switches off objects still in use, and the numbering starts again at 0.
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(Spawn()->Name(), "Coin (0)");
}

TEST_F(HelpersTest, TheSpawnerDestroysStrangersAndPassesOverTheDestroyed)
{
    Spawner::Prespawn(m_Coin, 2);
    SpawnerBreeder::RemoveAll();
    ASSERT_EQ(Pool().AvailableObjects.size(), 2);
    // The destroyed object is at the end that would be handed out next, so the spawn has to skip
    // it and take "Coin (0)".
    Pool().AvailableObjects.back()->DestroyNow();
    EXPECT_EQ(Spawn()->Name(), "Coin (0)");

    // One name has no number, one has no template name, and one belongs to no pool. None can be
    // returned to a pool, so each object is destroyed, which the Ref shows after a frame.
    for (const char* name : {"Coin", "(0)", "Token (0)"}) {
        const Ref<SceneObject> stranger = SceneObject::Create(name);
        Spawner::Despawn(stranger);
        Frames(1);
        EXPECT_FALSE(stranger) << name;
    }
}
