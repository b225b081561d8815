/*
 * Passes the level simulations on to the managers and provokes a scene reload, a crash or repeated
 * exceptions, the last thrown from the frame hook while a flag is set.
 */
#include "tools/debug/device/TestingButtons.h"

#include "framework/core/Managers.h"

#include <cstdlib>

void TestingButtons::SimulateLevelFailed()
{
    sdk::Managers::Instance()->SimulateLevelFailed();
}

void TestingButtons::SimulateLevelCompleted()
{
    sdk::Managers::Instance()->SimulateLevelCompleted();
}

void TestingButtons::SimulateNonFatal()
{
    // Drops what is left of an earlier count, so the next frame throws at once.
    m_UpdatesBeforeException = 0;
    m_IsSimulateNonFatalEnabled = true;
}

void TestingButtons::ReloadScene()
{
    engine::Scenes::Load(engine::Scenes::CurrentIndex());
}

void TestingButtons::SimulateFatalCrash()
{
    std::abort();
}

void TestingButtons::FrameHook()
{
    constexpr int c_QUIET_FRAMES = 60;
    if (!m_IsSimulateNonFatalEnabled || m_UpdatesBeforeException-- > 0)
        return;
    // Must be set before the throw leaves the method; otherwise the counter would stay below zero
    // and every frame would throw.
    m_UpdatesBeforeException = c_QUIET_FRAMES;
    throw std::runtime_error("test exception please ignore");
}
