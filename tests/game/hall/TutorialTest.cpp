/*
 * Opens the hall with a given number of unlocks and a stored tutorial step, then checks whether
 * the tutorial counts as complete and which step object is active. The parameterized cases store
 * steps of the wrong type or range, while the plain test stores a valid step that the unlocks have
 * already overtaken.
 */
#include "game/hall/HallTest.h"
#include "game/hall/tutorial/TutorialManager.h"

using namespace engine;

namespace {

struct DamagedStep {
    // Holds text, a fraction or an integer, so a case can store a value of the wrong type.
    PrefValue Step;
    int Unlocked;
};

void PrintTo(const DamagedStep& i_Case, std::ostream* o_Out)
{
    std::visit([&](const auto& i_Step) { *o_Out << "step " << i_Step << " after " << i_Case.Unlocked << " unlocks"; },
               i_Case.Step);
}

class TutorialTest : public HallTest, public testing::WithParamInterface<DamagedStep> {};

TEST_P(TutorialTest, ADamagedStepCountsAsDoneOnlyOnAHallPastTheFirstUnlock)
{
    Open(GetParam().Unlocked, GetParam().Step);
    const bool isGrown = GetParam().Unlocked > 0;
    EXPECT_EQ(TutorialManager::Instance()->IsTutorialComplete(), isGrown);
    EXPECT_EQ(Object("UnlockFirstMachineStep").IsActive(), !isGrown);
    EXPECT_EQ(WaitFor([] { return driver::CustomerCount() > 0; }, 30), isGrown);
}

TEST_F(HallTest, AFirstStepWhoseUnlockIsMadeIsPassed)
{
    Open(7, 0);
    EXPECT_EQ(TutorialManager::Instance()->Step(), 1);
    EXPECT_FALSE(Object("UnlockFirstMachineStep").IsActive());
    EXPECT_TRUE(Object("PlayMachineStep").IsActive());
}

INSTANTIATE_TEST_SUITE_P(Hall, TutorialTest,
                         testing::Values(DamagedStep{"x", 7}, DamagedStep{2.5f, 7}, DamagedStep{-3, 7},
                                         DamagedStep{"x", 0}, DamagedStep{-3, 0}));

}  // namespace
