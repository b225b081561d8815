#pragma once

#include "engine/scene/Component.h"

/// Provokes what the level events and the error reports are there to tell.
class TestingButtons final : public engine::Component {
public:
    /// These two act in debug mode only.
    void SimulateLevelFailed();
    void SimulateLevelCompleted();

    /// Throws out of the next frame hook, and out of every 61st after it.
    void SimulateNonFatal();
    void StopSimulateNonFatal() { m_IsSimulateNonFatalEnabled = false; }

    void ReloadScene();
    /// Ends the process at once, without the quit hooks.
    void SimulateFatalCrash();

private:
    void FrameHook() override;

    int m_UpdatesBeforeException = 0;
    bool m_IsSimulateNonFatalEnabled = false;
};
