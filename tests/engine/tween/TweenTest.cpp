/*
 * Plays tweens, sequences and delayed calls on one object and compares its transform with values
 * worked out by hand. Callbacks add letters to m_Notes, so a single string shows which of them ran
 * and in what order. The letter '!' marks a callback that must not run. Most tests move time on by
 * frames or waits, while the rotation test jumps within a tween and the ease test calls the curves
 * directly.
 */
#include "driver/Allocations.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TweenTest : public EngineTest {
protected:
    // Linear, so that the expected positions follow from simple proportions.
    Tween slide(float i_X, float i_Seconds)
    {
        return tween::LocalMoveAxis(m_Object, 0, i_X, i_Seconds).Ease(eEase::Linear);
    }
    float x() const { return m_Object->LocalPosition().x; }
    Action<> note(char i_Letter)
    {
        return [this, i_Letter] { m_Notes += i_Letter; };
    }

    SceneObject* m_Object = SceneObject::Create("Target");
    std::string m_Notes;
};

}  // namespace

TEST_F(TweenTest, TakesItsStartValueWhenItStartsToPlay)
{
    tween::LocalMove(m_Object, {10, 0, 0}, 1).Delay(0.5f);
    m_Object->SetLocalPosition({2, 0, 0});
    m_Object->SetActive(false);
    Wait(1);
    // Half of the second has been played after the delay, where the default ease has covered 0.75
    // of the way. The start is the 2 set during the delay, not the 0 from the tween's creation,
    // and the inactive object is moved all the same.
    EXPECT_NEAR(x(), 2 + 8 * 0.75f, 1e-3f);

    // An explicit start value is applied at once, without waiting for the delay.
    tween::Scale(m_Object, 1.f, 1).From(0.f).Delay(5);
    EXPECT_EQ(m_Object->LocalScale(), c_ZERO);
}

TEST_F(TweenTest, LoopsRestartReturnOrAddUp)
{
    const std::tuple<eLoopType, float, float> cases[] = {
        {eLoopType::Restart, 1, 4}, {eLoopType::Yoyo, 3, 0}, {eLoopType::Incremental, 5, 8}};
    for (const auto& [type, midway, end] : cases) {
        // Needs From because the previous case leaves the object at its own end. After 1.25
        // seconds the second loop is a quarter done: 1 when restarted, 4 - 1 = 3 on the way back,
        // 4 + 1 = 5 when adding up.
        slide(4, 1).From(0.f).Loops(2, type);
        Wait(1.25f);
        EXPECT_NEAR(x(), midway, 1e-3f);
        Wait(1);
        EXPECT_EQ(x(), end);
    }
}

TEST_F(TweenTest, KillingLeavesTheValueAndCompletingJumpsToTheEnd)
{
    // Even a tween of no length waits for a frame, so killing it here leaves x at 0.
    slide(1, 0).OnComplete(note('!')).OnKill(note('k')).Id("a");
    tween::KillId("a");
    EXPECT_EQ(x(), 0);

    const Tween completed = slide(2, 1).OnComplete(note('c')).OnKill(note('k'));
    completed.Complete();
    // The tween has already ended, so the second call adds no letters.
    completed.Complete();
    // Completing a delayed call drops it without running it.
    tween::DelayedCall(m_Object, 1, note('!')).Complete();
    EXPECT_EQ(x(), 2);

    tween::DelayedCall(m_Object, 0, note('s')).Id(-90);
    tween::DelayedCall(m_Object, 0, note('!')).Id(-80);
    // Spares the listed id, so 's' still runs in the next frame.
    tween::KillAll({-90});
    Frames(1);
    EXPECT_EQ(m_Notes, "kcks");
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweensAndDestroyTheirTarget)
{
    Sequence sequence(m_Object);
    // The callback kills the sequence that is running it, along with the slide made below. The
    // tweens it creates afterwards live on until the delayed call destroys the object, which ends
    // the last slide without its kill callback.
    sequence.AppendCallback([&] {
        tween::KillTarget(m_Object);
        tween::DelayedCall(m_Object, 0, [&] { m_Object->DestroyNow(); });
        slide(1, 1).OnKill(note('!'));
    });
    sequence.AppendCallback(note('!'));
    slide(1, 0).OnComplete(note('!'));
    Frames(3);
    EXPECT_EQ(m_Notes, "");
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnEvenAcrossLongFrames)
{
    Sequence sequence(m_Object);
    sequence.AppendCallback(note('a')).Append(slide(4, 0.1f).OnComplete(note('b')));
    // Joined to the first slide, the scaling starts at 0 and ends at 0.2. The next slide follows
    // that longer part and waits 0.1 more, so it runs from 0.3 to 0.4 and leads from 4 to 4 + 6 =
    // 10.
    sequence.Join(tween::Scale(m_Object, 2.f, 0.2f)).Append(slide(6, 0.1f).Relative().Delay(0.1f));
    // The inserted callback stretches one loop to 0.5 seconds.
    sequence.InsertCallback(0.5f, note('c')).Loops(2).OnComplete(note('d'));
    m_Runtime.Frame(0.3f);
    // At 0.35 the second slide is half done: 4 + 3 = 7. The next frame leads to 0.55, which is
    // 0.05 into the second loop and half of the first slide again: 2.
    m_Runtime.Frame(0.05f);
    EXPECT_NEAR(x(), 7, 1e-3f);
    m_Runtime.Frame(0.2f);
    EXPECT_NEAR(x(), 2, 1e-3f);
    Wait(1);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(m_Notes, "abcabcd");
}

TEST_F(TweenTest, OnlyADelayedCallIgnoresTheTimeScale)
{
    Time::SetScale(0);
    slide(1, 0.1f);
    tween::DelayedCall(m_Object, 0.1f, note('a'));
    // A delayed call runs in real time unless told otherwise, so this one stands still like the
    // slide.
    tween::DelayedCall(m_Object, 0.1f, note('!')).Unscaled(false);
    Wait(1);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(m_Notes, "a");
}

TEST_F(TweenTest, TweensWithCallbacksTakeNoNewMemoryOnceTheFirstOnesHaveEnded)
{
    auto* group = m_Object->Add<CanvasGroup>();
    const auto play = [&] {
        tween::Fade(group, 0.f, 0.1f).OnComplete(note('f'));
        tween::Scale(m_Object, 2.f, 0.1f).OnComplete(note('s'));
        tween::DelayedCall(m_Object, 0.1f, note('d'));
        Wait(0.2f);
    };
    // The first round may allocate, and its tweens have ended before the counting starts. The few
    // letters noted fit into the string's own buffer in the common standard libraries and do not
    // disturb the count.
    play();
    const auto before = driver::AllocationCount();
    play();
    EXPECT_EQ(driver::AllocationCount() - before, 0);
    EXPECT_EQ(m_Notes, "fsdfsd");
}

TEST_F(TweenTest, APunchSwingsBothWaysAndEndsExactlyOnItsStart)
{
    m_Object->SetLocalScale(c_ONE * 0.7f);
    float least = 1, most = 0;
    tween::PunchScale(m_Object, 0.2f, 1, 5, 0.5f).OnUpdate([&] {
        least = std::min(least, m_Object->LocalScale().y);
        most = std::max(most, m_Object->LocalScale().y);
    });
    Wait(1);
    // The first swing reaches 0.7 + 0.2, the weaker one back about 0.7 - 0.08. The end is compared
    // exactly, so no rounding may remain.
    EXPECT_NEAR(most, 0.9f, 0.01f);
    EXPECT_NEAR(least, 0.62f, 0.01f);
    EXPECT_EQ(m_Object->LocalScale(), c_ONE * 0.7f);
}

TEST_F(TweenTest, RotationModesTakeTheirOwnWays)
{
    using tween::eRotateMode;
    // From 20 to 300 the shortest way is -80, which gives 20 - 40 = -20 or 340 halfway. The full
    // way is 280 and gives 160. Adding 300 gives 20 + 150 = 170.
    const std::pair<eRotateMode, float> cases[] = {
        {eRotateMode::Shortest, 340}, {eRotateMode::Full, 160}, {eRotateMode::LocalAxisAdd, 170}};
    for (const auto& [mode, halfway] : cases) {
        m_Object->SetLocalEuler({0, 20, 0});
        // Goto sets the value without a frame, so the tweens of earlier cases never get to move
        // the object again.
        tween::LocalRotate(m_Object, {0, 300, 0}, 1, mode).Ease(eEase::Linear).Goto(0.5f);
        EXPECT_NEAR(m_Object->LocalEuler().y, halfway, 0.01f);
    }
}

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump)
{
    ForEachEnumerator<eEase>([](std::string_view i_Name, eEase i_Ease) {
        // Neighbouring samples may differ by at most 0.05. A failed assertion leaves just this
        // lambda, so the remaining eases are still checked.
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(EvaluateEase(i_Ease, step / 1000.f), EvaluateEase(i_Ease, (step + 1) / 1000.f), 0.05f)
                << i_Name;
    });
    EXPECT_FLOAT_EQ(EvaluateEase(eEase::OutCubic, 0.5f), 0.875f);
    EXPECT_GT(EvaluateEase(eEase::OutBack, 0.6f), 1);
}
