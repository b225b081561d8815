/*
 * Pins down the exact behaviour of small helpers for dictionaries, object searches, lists, events
 * and text. Many of them differ only in search order, depth or the treatment of missing items, so
 * the tests are laid out to give a different answer for each variant. A change to one of these
 * rules shows up here before it reaches a caller.
 */
#include "engine/base/Serialize.h"
#include "engine/scene/Layers.h"
#include "framework/core/storage/CollectableType.h"
#include "framework/core/utils/ExtensionMethods.h"
#include "framework/core/utils/SerializedDictionary.h"
#include "framework/core/utils/Utils.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace sdk;
using testing::ElementsAre;
using testing::Pair;

namespace {

struct Mark : Component {};
struct OddMark final : Mark {};

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, ADictionaryKeepsItsOrderTheLastOfARepeatedKeyAndNoKeyWithoutAValue)
{
    Log::SetEnabled(false);
    // Cash keeps its first place but takes its last value, "c". Coupon has no value, so it is
    // dropped with one logged error. Keys are read by name here and written back as numbers.
    const auto prices = FromJson<KeltoSerializedDictionary<eCollectableType, std::string>>(
        Json::Parse(R"({"keyData": ["Cash", "Coin1", "Cash", "Coupon"], "valueData": ["a", "b", "c"]})"));
    EXPECT_EQ(ToJson(prices).Dump(), R"({"keyData":[2,0],"valueData":["c","b"]})");
    EXPECT_EQ(Log::Count(eLogLevel::Error), 1);
}

TEST_F(UtilitiesTest, EachSearchHasItsOwnOrder)
{
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* branch = root->AddChild("Branch");
    // This object comes first in depth but second in level. That separates searches that go down a
    // branch at once from those that prefer a direct child.
    SceneObject* deep = branch->AddChild("X");
    SceneObject* direct = root->AddChild("X");
    SceneObject* last = root->AddChild("Hidden")->AddChild("X");
    last->Parent()->SetActive(false);
    deep->Add<Mark>();

    EXPECT_EQ(FindDeepChild(root, "X"), direct);
    EXPECT_EQ(FindDeepChild(root, "Hidden/X"), last);
    EXPECT_EQ(FindDeepChild(root, "Root"), nullptr);
    // The search by name settles on the direct child, which has no mark, and does not go on to the
    // deeper one that has.
    EXPECT_EQ(FindDeepChild<Mark>(root, "X"), nullptr);
    EXPECT_EQ(Search(root, "X"), deep);
    EXPECT_EQ(FindObject<SceneObject>(root, "X", false), direct);
    EXPECT_EQ(FindObject<SceneObject>(branch, "X", true, true), last);
    EXPECT_EQ(FindParentThatHasChild(deep, "Nothing"), root);
    // The limit of 2 stops the climb at the branch, one step short of the root that does have such
    // a child. Without a match or a limit, the climb ends at the root.
    EXPECT_EQ(FindParentThatHasChild(deep, "Hidden", 2), branch);

    for (SceneObject* tagged : {deep, last})
        tagged->SetTag("Tag");
    Mark* mark = GetComponenetByTagSafe<Mark>("Tag");
    EXPECT_EQ(mark, deep->Get<Mark>());
    EXPECT_THAT(GetComponenetsByTagSafe<Mark>("Tag"), ElementsAre(mark));
    // This variant also visits inactive children and keeps a null for a tagged object without the
    // component. The mark added to the root here is the one the next search must skip.
    EXPECT_THAT(GetComponenetsInChildrenByTagSafe<Mark>(root->Add<Mark>(), "Tag"), ElementsAre(mark, nullptr));
    EXPECT_EQ(GetComponentInChildrenNoRoot<Mark>(root), mark);
}

TEST_F(UtilitiesTest, SwitchesReachAsDeepAsTheySay)
{
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* grandchild = root->AddChild("Child")->AddChild("Grandchild");
    // Switches off the root and its child but leaves the grandchild's own flag alone, while the
    // call below reaches the grandchild too.
    SetActiveRecursivelyF(root, false);
    EXPECT_TRUE(grandchild->IsActiveSelf() && !grandchild->Parent()->IsActiveSelf());
    ActivateChildren(root, false);
    EXPECT_FALSE(grandchild->IsActiveSelf());

    Layers::SetName(9, "Pickups");
    SetLayerRecursively(root, "Pickups");
    // An unknown layer name changes nothing, so the layer set before it stays.
    SetLayerRecursively(root, "Unknown");
    EXPECT_EQ(grandchild->Layer(), 9);
}

TEST_F(UtilitiesTest, ListsTakeNoNullNoExcludedTypeAndNoRepeat)
{
    SceneObject* object = SceneObject::Create("Object");
    Mark* mark = object->Add<Mark>();
    std::vector<Ref<Mark>> marks;
    AddIfNotNull(marks, nullptr);
    // The type given in angle brackets is the one to refuse, so this mark is left out.
    AddIfNotNull<OddMark>(marks, object->Add<OddMark>());
    AddIfNotExists(marks, mark);
    AddIfNotExists(marks, mark);
    EXPECT_THAT(marks, ElementsAre(mark));
    EXPECT_FALSE(GetItem(marks, 1));
    object->DestroyNow();
    Utils::ClearNullInList(marks);
    EXPECT_FALSE(DeQueue(marks) || GetRandomItem(marks));

    std::map<int, std::string> sorted{{0, "a"}, {1, "b"}, {3, "d"}, {9999, "z"}};
    // The lowest free key is 2. The same value a second time is not added, and a search that
    // starts at the taken key 9999 finds no room.
    AddIfNotNull(sorted, "c");
    AddIfNotNull(sorted, "c");
    AddIfNotNull(sorted, "no room", 9999);
    RemoveIfNotNull(sorted, "a");
    EXPECT_THAT(sorted, ElementsAre(Pair(1, "b"), Pair(2, "c"), Pair(3, "d"), Pair(9999, "z")));
}

TEST_F(UtilitiesTest, AShuffleReachesEveryOrder)
{
    std::map<std::vector<int>, int> counts;
    for (int round = 0; round < 6000; ++round) {
        std::vector items{1, 2, 3};
        Shuffle(items);
        ++counts[items];
    }
    ASSERT_EQ(counts.size(), 6u);
    // Each of the six orders is expected 1000 times. A naive shuffle that swaps every place with
    // any of the three has 27 equal paths, which cannot be shared evenly by six orders: some would
    // come up about 889 times and others 1111, both outside the margin of 90.
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, 1000, 90);
}

TEST_F(UtilitiesTest, ACallbackRegisteredOnceRunsOnceEvenIfItRaisesTheEventAgain)
{
    Event<> event;
    int calls = 0;
    // The callback has to be removed before it is called, or raising the event from inside it
    // would recurse without end.
    RegisterOnce(event, [&] {
        ++calls;
        event();
    });
    event();
    event();
    EXPECT_EQ(calls, 1);
}

TEST_F(UtilitiesTest, RoundingIsHalfToEvenAndAColourTagHasNoAlpha)
{
    // These values are exact in binary, so they are true ties at the second decimal: 12.5 goes to
    // 12 and 37.5 to 38.
    EXPECT_EQ(Round({0.125f, 0.375f, -0.125f}), Vec3(0.12f, 0.38f, -0.12f));
    EXPECT_EQ(SetColor("hot", Color::Hex(0xFF4F9A, 0.5f)), "<color=#FF4F9A>hot</color>");
}

}  // namespace
