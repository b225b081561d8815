/*
 * Checks in which order and how often the engine calls a component's hooks, and how scenes,
 * delayed calls, routines, time, transforms and touches behave from frame to frame. Probes append
 * their hooks to one shared string, the trace, and a test compares it with the expected sequence.
 * Reading the trace also empties it, so an expectation covers what happened since the last
 * reading. Tests advance time themselves, by frames of a given length or by waiting.
 */
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

/// Writes each hook that it gets into a trace, as its object's name and a letter, and runs what the test planted there.
class Probe : public Component {
public:
    // Keeps a reference, so the trace must outlive the probe.
    Probe(std::string& io_Trace, int i_Order) : m_Trace(io_Trace), m_Order(i_Order) {}
    int ExecutionOrder() const override { return m_Order; }

    // Notes 'r' on its first step and after each wait, and never ends by itself. The wait is
    // passed as a function so that one routine serves both scaled and real time.
    Routine Count(engine::Wait (*i_Wait)(float), float i_Seconds)
    {
        while (true) {
            note('r');
            co_await i_Wait(i_Seconds);
        }
    }

    // Actions by hook letter, each run at most once and then forgotten.
    std::map<char, std::function<void()>> Once;
    // Decides whether the physics, frame and late frame hooks are written down. A planted action
    // runs either way.
    bool NotesTicks = false;

private:
    void ValidateHook() override { note('v'); }
    void CreateHook() override { note('c'); }
    void EnableHook() override { note('+'); }
    void StartHook() override { note('s'); }
    void PhysicsStepHook() override { note('p', NotesTicks); }
    void FrameHook() override { note('f', NotesTicks); }
    void LateFrameHook() override { note('l', NotesTicks); }
    void DisableHook() override { note('-'); }
    void DestroyHook() override { note('x'); }

    void note(char i_Hook, bool i_IsTraced = true)
    {
        // Written before the planted action runs, so that hooks which the action sets off come
        // after this one in the trace.
        if (i_IsTraced)
            m_Trace += Name() + i_Hook + ' ';
        // Taking the entry out first keeps a nested call of the same hook from running it again.
        // It also keeps the function alive in a local variable if the action destroys the probe,
        // and no member is touched afterwards.
        if (const auto planted = Once.extract(i_Hook))
            planted.mapped()();
    }

    std::string& m_Trace;
    int m_Order;
};

// A base before the fixture's, because the run's last hooks still write to the trace.
struct Traced {
    std::string m_Trace;
};

class SceneTest : protected Traced, public EngineTest {
protected:
    Probe* add(SceneObject* i_Parent, const char* i_Name, int i_Order = 0)
    {
        return i_Parent->AddChild(i_Name)->Add<Probe>(m_Trace, i_Order);
    }

    /// A live probe that has had its start hook.
    Probe* started(const char* i_Name, SceneObject* i_Parent = Scenes::Root())
    {
        Probe* probe = add(i_Parent, i_Name);
        // The start hook waits for the next frame. The trace is then thrown away, so a test begins
        // with an empty one.
        Frames(1);
        trace();
        return probe;
    }

    std::string trace() { return std::exchange(m_Trace, {}); }
};

}  // namespace

TEST_F(SceneTest, HooksRunByExecutionOrderAfterAllValidation)
{
    Build([&](SceneObject* i_Root) {
        add(i_Root, "A")->NotesTicks = true;
        add(i_Root, "B")->Owner()->SetActive(false);
        add(i_Root, "C", -5)->NotesTicks = true;
        add(i_Root, "D")->SetEnabled(false);
    });
    // Validation goes in order of creation. After it, C comes first because of its order of -5,
    // and each probe is enabled right after its creation. B is inactive and is not created, D is
    // disabled and is created but not enabled.
    EXPECT_EQ(trace(), "Av Bv Cv Dv Cc C+ Ac A+ Dc ");
    // The frame is long enough for two physics steps. The start hooks come before the first of
    // them.
    m_Runtime.Frame(0.041f);
    EXPECT_EQ(trace(), "Cs As Cp Ap Cp Ap Cf Af Cl Al ");
}

TEST_F(SceneTest, EnableAndDisableAlternateWhateverAHookDoes)
{
    Probe* first = started("A");
    SceneObject* parent = first->Owner();
    started("B", parent);
    // A's hook reactivates the parent in the middle of its deactivation. A is enabled again, and B
    // hears nothing because the outer call gives up before it reaches B.
    first->Once['-'] = [&] { parent->SetActive(true); };
    parent->SetActive(false);
    EXPECT_EQ(trace(), "A- A+ ");

    parent->SetActive(false);
    // The reverse case: A's hook deactivates the parent again before B has been enabled, so B gets
    // no hook at all.
    first->Once['+'] = [&] { parent->SetActive(false); };
    parent->SetActive(true);
    EXPECT_EQ(trace(), "A- B- A+ A- ");

    // Moving an active object below an inactive parent disables it like a deactivation would.
    started("C")->Owner()->SetParent(parent);
    EXPECT_EQ(trace(), "C- ");
}

TEST_F(SceneTest, DestructionWaitsForTheFramesEndUnlessAskedAtOnce)
{
    const Ref<Probe> waiting = started("A");
    const Ref<Probe> hasty = started("B");
    const Ref<Probe> child = started("C", hasty->Owner());
    waiting->NotesTicks = child->NotesTicks = true;
    // Destroy lets A finish its frame, so "Al" still comes before "A- Ax". DestroyNow takes B and
    // its child at once, so C misses its frame hook although it notes ticks.
    waiting->Once['f'] = [&] { waiting->Owner()->Destroy(); };
    hasty->Once['f'] = [&] { hasty->Owner()->DestroyNow(); };
    m_Runtime.Frame(0);
    EXPECT_EQ(trace(), "Af B- C- Bx Cx Al A- Ax ");
    EXPECT_FALSE(waiting || hasty || child);
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnHook)
{
    Log::SetEnabled(false);
    // Using an empty reference throws. B comes after A in the frame and must still get its frame
    // and late frame hooks.
    started("A")->Once['f'] = [] { Ref<Probe>()->SetEnabled(false); };
    add(Scenes::Root(), "B")->NotesTicks = true;
    m_Runtime.Frame(0);
    EXPECT_EQ(trace(), "Bv Bc B+ Bs Bf Bl ");
    m_ExpectedExceptions = 1;
}

TEST_F(SceneTest, ADelayedCallSurvivesDeactivationButNotCancellingOrDestruction)
{
    Probe* probe = started("A");
    std::string calls;
    probe->CallLater("late", 0.21f, [&] { calls += 'b'; });
    probe->CallLater("early", 0.2f, [&] { calls += 'a'; });
    probe->CallLater("cancelled", 0.2f, [&] { calls += '!'; });
    probe->CallRepeating("again", 1, 1, [&] { calls += 'r'; });
    probe->CancelCall("cancelled");
    probe->Owner()->SetActive(false);
    // At double speed the frame of 0.2 seconds lasts 0.4, so both calls are due in it and run by
    // due time, not in the order they were made. After the wait 2.4 seconds have passed, which
    // gives two repeats. The destruction prevents the one due at 3.
    Time::SetScale(2);
    m_Runtime.Frame(0.2f);
    Wait(1);
    probe->Owner()->Destroy();
    Wait(2);
    EXPECT_EQ(calls, "abrr");
}

TEST_F(SceneTest, ARoutineEndsWithDeactivationButNotWithDisabling)
{
    Probe* probe = started("A");
    const RoutineHandle scaled = probe->StartRoutine(probe->Count(Seconds, 0.1f));
    probe->StartRoutine(probe->Count(RealSeconds, 0.9f));
    probe->SetEnabled(false);
    Time::SetScale(0);
    Wait(1);
    // Both routines take their first step as they start. With time standing still only the one in
    // real time wakes, at 0.9 seconds, although the probe is disabled.
    EXPECT_EQ(trace(), "Ar Ar A- Ar ");

    // The scaled routine wakes after 0.1 seconds and is stopped from within its own step. The
    // other is not due again before 1.8 real seconds, so a single 'r' is left.
    probe->Once['r'] = [&] { probe->StopRoutine(scaled); };
    Time::SetScale(1);
    Wait(0.5f);
    EXPECT_EQ(trace(), "Ar ");

    probe->Owner()->SetActive(false);
    Log::SetEnabled(false);
    // An inactive object refuses a routine without running its first step, and activating it again
    // does not revive the old ones. The probe is still disabled, so no enable hook is traced
    // either.
    EXPECT_FALSE(probe->StartRoutine(probe->Count(Seconds, 0)));
    probe->Owner()->SetActive(true);
    Wait(2);
    EXPECT_EQ(trace(), "");
}

TEST_F(SceneTest, AHeldSceneReplacesTheOldOneOnlyWhenAllowed)
{
    started("Old");
    const Ref<Probe> survivor = started("Kept");
    survivor->Owner()->KeepAcrossScenes();
    Scenes::Register("Next", [&](SceneObject* i_Root) { add(i_Root, "New"); });
    Scenes::LoadHeld(Scenes::IndexOf("Next"));
    Frames(3);
    // The held scene stays unbuilt and the old one untouched, however many frames pass.
    EXPECT_EQ(Scenes::LoadProgress(), Scenes::c_HELD_PROGRESS);
    EXPECT_EQ(trace(), "");
    Scenes::AllowActivation();
    Frames(1);
    // The old scene is gone before the new one is validated. The kept probe gets no hook from the
    // change.
    EXPECT_EQ(trace(), "Old- Oldx Newv Newc New+ ");
    EXPECT_TRUE(survivor);
}

TEST_F(SceneTest, TheTwoFramesAfterASceneStartsLastAFrameAtMost)
{
    Scenes::Register("Next", [](SceneObject*) {});
    Scenes::Load(Scenes::IndexOf("Next"));
    m_Runtime.Frame(0.01f);
    std::vector<float> deltas;
    // The first two frames are cut to 1 / 60 seconds, and the third passes in full.
    for (const float seconds : {0.05f, 0.3f, 0.05f}) {
        m_Runtime.Frame(seconds);
        deltas.push_back(Time::UnscaledDelta());
    }
    EXPECT_THAT(deltas, testing::ElementsAre(testing::FloatEq(1.f / 60), testing::FloatEq(1.f / 60), 0.05f));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose)
{
    SceneObject* parent = Scenes::Root()->AddChild("Parent", {1, 0, 0});
    parent->SetLocalEuler({0, 90, 0});
    parent->SetLocalScale(c_ONE * 2.f);
    SceneObject* child = Scenes::Root()->AddChild("Child", {5, 0, 0});
    child->SetParent(parent);
    // The child is 4 away along the world's x, which is the turned parent's z, and the parent's
    // scale of 2 halves that to 2.
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_EQ(child->WorldScale(), c_ONE);
    parent->SetPosition(c_ZERO);
    EXPECT_LT(glm::distance(child->Position(), Vec3(4, 0, 0)), 1e-5f);
    EXPECT_EQ(child->Path(), "Parent/Child");
}

TEST_F(SceneTest, ATapWithinOneFrameKeepsBothItsEnds)
{
    // The move comes before any touch has begun and adds no change, which leaves the beginning and
    // the end.
    for (const eTouchPhase phase : {eTouchPhase::Moved, eTouchPhase::Began, eTouchPhase::Ended})
        Input::Push({phase, {3, 4}});
    Frames(1);
    EXPECT_EQ(Input::Changes().size(), 2u);
    EXPECT_FALSE(Input::IsPointerDown());
    Frames(1);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Input::PointerPosition(), Vec2(3, 4));
}
