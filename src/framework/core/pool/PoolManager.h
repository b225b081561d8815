#pragma once

#include "framework/core/pool/PoolManagerBase.h"

namespace MirvaneSDKSlim {

/// Also takes its objects back at every switch of stage.
class PoolManager final : public PoolManagerBase {
private:
    void EnableHook() override;
    void DisableHook() override;

    void onLevelSwitched(int /*i_LevelNumber*/, bool /*i_IsInstant*/) { OnCoreLoop_Reset(); }
};

}  // namespace MirvaneSDKSlim
