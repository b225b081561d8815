#pragma once

#include "framework/core/Singleton.h"

enum class eGamePhase;

/// Keeps each machine's upgrade level, and its progression towards the next. The current machine is the one last
/// entered.
class MachineUpgradeManager final : public sdk::Singleton<MachineUpgradeManager> {
public:
    /// Raised just before a unit of progression is counted.
    static inline engine::StaticEvent<> OnUpdateValue;
    /// Raised after each level gained.
    static inline engine::StaticEvent<> OnUpdateLevel;

    int GetMachineLevel(int i_MachineId) const;
    void SetMachineLevel(int i_MachineId, int i_MachineLevel);
    int GetMachineProgression(int i_MachineId) const;
    void SetMachineProgression(int i_MachineId, int i_MachineProgression);
    void UpgradeMachine(int i_MachineId);

    int CurrentMachineId() const;
    /// The current machine's income value: its base income plus its stored level.
    int GetCurrentMachineLevel() const;
    int CurrentUpgradeLevel() const { return GetCurrentMachineLevel(); }
    int GetCurrentMachineProgression() const { return GetMachineProgression(CurrentMachineId()); }
    int CurrentUpgradeProgression() const { return GetCurrentMachineProgression(); }
    void SetCurrentMachineLevel(int i_MachineLevel) { SetMachineLevel(CurrentMachineId(), i_MachineLevel); }
    void SetCurrentMachineProgression(int i_Progression) { SetMachineProgression(CurrentMachineId(), i_Progression); }
    void UpgradeCurrentMachine() { UpgradeMachine(CurrentMachineId()); }
    bool IsCurrentMachineMaxLevel() const;
    /// The share of the next level's threshold that is reached; 0 for a threshold of 0.
    float ProgressionCoef() const;

    /// Gains a level, and with it every following one whose threshold is 1 or less.
    void LevelUp();

private:
    void EnableHook() override;
    void DisableHook() override;

    void onLevelLoaded() { m_Progression = GetCurrentMachineProgression(); }
    void onPhaseChanged(eGamePhase /*i_Phase*/) {}
    void onIncome();
    int threshold() const;
    void save() { SetCurrentMachineProgression(m_Progression); }
    engine::Routine saveCoroutine();

    int m_Progression = 0;
};
