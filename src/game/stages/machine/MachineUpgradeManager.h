#pragma once

#include "framework/core/Singleton.h"
#include "framework/core/storage/StorageManager.h"

/// Keeps each machine's upgrade level.
class MachineUpgradeManager final : public sdk::Singleton<MachineUpgradeManager> {
public:
    int CurrentMachineId() const { return sdk::StorageManager::Instance()->CurrentLevel() - 1; }
    int GetMachineLevel(int /*i_MachineId*/) const { return 0; }
};
