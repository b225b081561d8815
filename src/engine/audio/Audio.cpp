/*
 * Sets up one mixer for a run; a device then plays by itself, while a capture is rendered in each
 * Sound phase.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace engine {

void Audio::Run(ePhase i_Phase)
{
    if (i_Phase != ePhase::Sound || !m_IsCapturing)
        return;
    // Keeps the fraction for the next call, so truncation does not shorten the recording: 1/144 s
    // owes 333.33 frames, renders 333 and leaves 0.33.
    m_FramesOwed += Time::UnscaledDelta() * Mixer::c_CAPTURE_FRAMES_PER_SECOND;
    const int frames = static_cast<int>(m_FramesOwed);
    m_FramesOwed -= static_cast<float>(frames);
    m_Mixer->Render(frames, m_Recording);
}

void Audio::PauseChanged(bool i_IsPaused)
{
    if (m_Mixer && !m_IsCapturing)
        m_Mixer->SetPaused(i_IsPaused);
}

void Audio::open(std::unique_ptr<Mixer> (*i_OpenMixer)(), bool i_IsCapture)
{
    Require(!m_Mixer, "the sound already has an output: choose one for each run");
    m_Mixer = i_OpenMixer();
    m_IsCapturing = m_Mixer && i_IsCapture;
    if (!m_Mixer)
        Log::Info("there is no sound device: playing in silence");
}

}  // namespace engine
