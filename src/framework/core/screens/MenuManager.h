#pragma once

#include "framework/core/screens/MenuManagerBase.h"

enum class eGamePhase;

namespace MirvaneSDKSlim::inline MenuManagerV1 {

/// Swaps the hall's and the stages' screens as the game's phase changes.
class MenuManager final : public MenuManagerBase {
public:
    /// In the hall, the hall's screen comes back: no phase change follows to open it.
    void OnCoreLoop_Reset() override;

private:
    void EnableHook() override;
    void StartHook() override;
    void DisableHook() override;

    void onPhaseChanged(eGamePhase i_Phase);
    void openHallScreen();

    bool m_IsInHall = true;
};

}  // namespace MirvaneSDKSlim::inline MenuManagerV1
