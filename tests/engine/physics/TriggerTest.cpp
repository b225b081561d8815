/*
 * Checks when triggers report that something enters, stays or leaves, with the same tests for 3D
 * and 2D physics. Each test is a template over a struct that names the collider and body types of
 * one kind. A zone at the origin carries a component that notes its hooks as characters, and the
 * tests change the scene, advance one physics step and compare the characters noted in it.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// This struct and the next must offer the same names, since the fixture and tests reach the
// engine's types only through them.
struct In3D {
    using Any = Collider;
    using Box = BoxCollider;
    using Round = SphereCollider;
    using Body = Rigidbody;
};

struct In2D {
    using Any = Collider2D;
    using Box = BoxCollider2D;
    using Round = CircleCollider2D;
    using Body = Rigidbody2D;
};

/// Writes down its hooks: + for enter, = for stay, - for exit.
template <class AnyCollider>
struct Ear final : Component, BasicTriggerHooks<AnyCollider> {
    void TriggerEnterHook(AnyCollider& i_Other) override
    {
        Heard += '+';
        // Called after the mark is written, so an enter is on record even when the callback
        // destroys objects.
        OnEnter(i_Other);
    }
    void TriggerStayHook(AnyCollider&) override { Heard += '='; }
    void TriggerExitHook(AnyCollider&) override { Heard += '-'; }

    std::string Heard;
    Action<AnyCollider&> OnEnter;
};

/// A unit box as a trigger at the origin, and a round kinematic visitor of radius 0.5 inside it.
template <class Kind>
class TriggerTest : public EngineTest {
protected:
    TriggerTest()
    {
        m_Zone = Build([](SceneObject* i_Object) { i_Object->Add<typename Kind::Box>()->m_IsTrigger = true; });
        m_Ear = m_Zone->Add<Ear<typename Kind::Any>>();
        m_Visitor = visitor();
    }

    static SceneObject* visitor()
    {
        return Build([](SceneObject* i_Object) {
            i_Object->Add<typename Kind::Body>()->SetKinematic(true);
            // The shape sits on a child of the object that has the body, so each test also covers
            // a collider whose body is further up.
            i_Object->AddChild("Shape")->Add<typename Kind::Round>();
        });
    }

    /// What the zone hears in one step.
    std::string step()
    {
        m_Runtime.Frame(Time::c_STEP);
        // Takes the text and leaves it empty, so each call returns the marks of its own step
        // alone.
        return std::exchange(m_Ear->Heard, {});
    }

    SceneObject* m_Zone;
    SceneObject* m_Visitor;
    Ear<typename Kind::Any>* m_Ear;
};

using Kinds = testing::Types<In3D, In2D>;
TYPED_TEST_SUITE(TriggerTest, Kinds);

TYPED_TEST(TriggerTest, BothSidesHearOfOverlapsByTrueShapeAndScale)
{
    auto* bodysEar = this->m_Visitor->template Add<Ear<typename TypeParam::Any>>();
    EXPECT_EQ(this->step(), "+");
    EXPECT_EQ(this->step(), "=");
    // The box's side is at 0.5 and the visitor's radius is 0.5, so at 0.95, just short of 1, they
    // still overlap.
    this->m_Visitor->SetPosition({0.95f, 0, 0});
    EXPECT_EQ(this->step(), "=");
    // The box's corner at (0.5, 0.5) is now 0.45 * 1.414 = 0.64 away from the visitor's centre,
    // more than its radius.
    this->m_Visitor->SetPosition({0.95f, 0.95f, 0});  // The bounding boxes still overlap.
    EXPECT_EQ(this->step(), "-");
    EXPECT_EQ(this->step(), "");
    // Doubling the scale moves that corner to (1, 1), which puts the visitor's centre inside the
    // box.
    this->m_Zone->SetLocalScale({2, 2, 2});
    EXPECT_EQ(this->step(), "+");
    // This ear is not emptied between steps, so it holds the whole sequence, including the silent
    // step, which left no mark.
    EXPECT_EQ(bodysEar->Heard, "+==-+");
}

TYPED_TEST(TriggerTest, SwitchingOffEndsAnOverlapSilentlyAndSwitchingOnBeginsOne)
{
    auto* collider = this->m_Visitor->template GetInChildren<ColliderBase>();
    EXPECT_EQ(this->step(), "+");
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    // Switched off and on between two steps, the overlap counts as new: an enter where an unbroken
    // one would be a stay, and no exit before it.
    EXPECT_EQ(this->step(), "+");

    this->m_Zone->SetActive(false);
    this->step();
    this->m_Zone->SetActive(true);
    EXPECT_EQ(this->step(), "+");

    this->m_Visitor->template Get<typename TypeParam::Body>()->SetKinematic(false);
    // Changing the kind of body in the middle of an overlap must not begin it anew.
    EXPECT_EQ(this->step(), "=");
    this->m_Visitor->DestroyNow();
    EXPECT_EQ(this->step(), "");
}

TYPED_TEST(TriggerTest, NeedsABodyAndLayersThatMeet)
{
    LayerTable::Isolate(3);
    this->m_Visitor->Child(0)->SetLayer(3);
    SceneObject* scenery = this->Build([](SceneObject* i_Object) { i_Object->Add<typename TypeParam::Round>(); });
    // Two things overlap the zone and neither is heard: the visitor for its layer, the scenery
    // because neither it nor the zone has a body.
    EXPECT_EQ(this->step(), "");

    scenery->template Add<typename TypeParam::Body>()->SetKinematic(true);
    // A single mark, for the scenery that now has a body. The visitor, still on its own layer,
    // would have added a second.
    EXPECT_EQ(this->step(), "+");
}

TYPED_TEST(TriggerTest, AHookMayDestroyWhatIsStillToBeReported)
{
    const Ref<SceneObject> second = this->visitor();
    // Destroys the shape being reported and the second visitor, whose own enter is still due in
    // the same step. One mark in this step and none in the next show that the pending report is
    // dropped and no exit follows.
    this->m_Ear->OnEnter = [&](typename TypeParam::Any& i_Other) {
        i_Other.Owner()->DestroyNow();
        second->DestroyNow();
    };
    EXPECT_EQ(this->step(), "+");
    EXPECT_EQ(this->step(), "");
}

}  // namespace
