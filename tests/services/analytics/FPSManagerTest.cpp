/*
 * Drives the frame counter with frames of a chosen length and reads its static results. Averages
 * build up while a level is being played and game time runs, and a level start clears them.
 */
#include "services/analytics/FPSManager.h"
#include "engine/scene/Time.h"
#include "framework/core/flow/GameManager.h"
#include "support/FrameworkTest.h"

namespace {

class FPSManagerTest : public FrameworkTest {
protected:
    void runAt(int i_FramesPerSecond, int i_Seconds)
    {
        for (int frame = 0; frame < i_FramesPerSecond * i_Seconds; ++frame)
            m_Runtime.Frame(1.f / static_cast<float>(i_FramesPerSecond));
    }
};

TEST_F(FPSManagerTest, AveragesOnlyWhileALevelIsPlayedAndGameTimeRuns)
{
    Start();
    runAt(32, 1);
    EXPECT_EQ(*FPSManager::FPSAverageLastUpdate, 32);
    EXPECT_EQ(*FPSManager::FPSTickPreviousLevel, 0);

    sdk::GameManager::Instance()->GameState = sdk::eGameState::Playing;
    runAt(32, 4);
    runAt(64, 4);
    EXPECT_EQ(*FPSManager::FPSAverageLastUpdate, 64);
    // The average is taken over time, not over the two rates' readings: 128 frames and 256 frames
    // in 8 seconds make 48.
    EXPECT_NEAR(*FPSManager::FPSAveragePreviousLevel, 48, 1);

    const int frames = FPSManager::FPSTicksLastUpdate;
    engine::Time::SetScale(0);
    runAt(10, 1);
    EXPECT_EQ(*FPSManager::FPSTicksLastUpdate, frames);

    sdk::GameManagerBase::OnLevelStarted();
    EXPECT_EQ(*FPSManager::FPSAveragePreviousLevel, 0);
    EXPECT_EQ(*FPSManager::FPSTickPreviousLevel, 0);
}

}  // namespace
