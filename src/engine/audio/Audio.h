#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Services.h"

namespace engine {

/// Where the run's sound goes: nowhere, unless one of these operations is called before anything plays.
class Audio final : public System {
public:
    static Audio& Get() { return Services::Get<Audio>(); }

    /// Plays on the default device; without one the game goes on in silence.
    void OpenDevice() { open(Mixer::OpenDevice, false); }
    /// Mixes into Recording instead, each frame as much as that frame lasted.
    void StartCapture() { open(Mixer::OpenCapture, true); }

    const Waveform& Recording() const { return m_Recording; }
    /// Null while the sound goes nowhere.
    Mixer* Output() const { return m_Mixer.get(); }

private:
    void Run(ePhase i_Phase) override;
    void PauseChanged(bool i_IsPaused) override;

    void open(std::unique_ptr<Mixer> (*i_OpenMixer)(), bool i_IsCapture);

    std::unique_ptr<Mixer> m_Mixer;
    bool m_IsCapturing = false;
    float m_FramesOwed = 0;
    Waveform m_Recording;
};

}  // namespace engine
