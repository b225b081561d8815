#pragma once

#include "framework/core/flow/GameManagerBase.h"

namespace MirvaneSDKSlim {

/// Starts the consent flow, and opens the screens that go with each turn of a level.
class GameManager final : public GameManagerBase {
public:
    void LevelStarted() override;
    void LevelCompleted() override;

private:
    void OnAwakeEvent() override;
    void LevelFailed() override;
    void LevelFailedNoContinue() override;

    void onConsentFlowFinished();
};

}  // namespace MirvaneSDKSlim
