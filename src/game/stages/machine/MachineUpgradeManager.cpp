/*
 * Keeps a stored level and progression for each machine id and turns units of progression into
 * levels. The running count lives in m_Progression: it is read when a level is loaded, and save()
 * writes it under whichever machine is current at that moment. LevelUp() and onIncome() call each
 * other, because a gained level counts one unit at once and that unit may already meet the next
 * threshold.
 */
#include "game/stages/machine/MachineUpgradeManager.h"

#include "framework/core/flow/GameManagerBase.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"
#include "game/hall/phases/GamePhaseController.h"

using namespace engine;

namespace {

constexpr int c_MAX_LEVEL = 10;
constexpr float c_SAVE_PERIOD = 5;

sdk::Stored<int> storedLevel(int i_MachineId)
{
    return {"MachineLevel_" + std::to_string(i_MachineId)};
}

sdk::Stored<int> storedProgression(int i_MachineId)
{
    return {"MachineProgression_" + std::to_string(i_MachineId)};
}

const UpgradeMachineParameters& tuning()
{
    return GameConfig::Instance()->GamePlay.UpgradeMachine;
}

}  // namespace

void MachineUpgradeManager::EnableHook()
{
    sdk::GameManagerBase::OnLevelLoaded.Add(this, &MachineUpgradeManager::onLevelLoaded);
    GamePhaseController::OnPhaseChanged.Add(this, &MachineUpgradeManager::onPhaseChanged);
}

void MachineUpgradeManager::DisableHook()
{
    sdk::GameManagerBase::OnLevelLoaded.Remove(this, &MachineUpgradeManager::onLevelLoaded);
    GamePhaseController::OnPhaseChanged.Remove(this, &MachineUpgradeManager::onPhaseChanged);
}

int MachineUpgradeManager::GetMachineLevel(int i_MachineId) const
{
    // Conversions stop at the maximum level; only a chain of low thresholds, one level for each, goes further.
    const int highest = std::max(c_MAX_LEVEL, static_cast<int>(std::ssize(tuning().UpgradeValue)));
    return std::clamp(storedLevel(i_MachineId)(), 0, highest);
}

void MachineUpgradeManager::SetMachineLevel(int i_MachineId, int i_MachineLevel)
{
    storedLevel(i_MachineId).Set(i_MachineLevel);
}

int MachineUpgradeManager::GetMachineProgression(int i_MachineId) const
{
    return storedProgression(i_MachineId)();
}

void MachineUpgradeManager::SetMachineProgression(int i_MachineId, int i_MachineProgression)
{
    storedProgression(i_MachineId).Set(i_MachineProgression);
}

void MachineUpgradeManager::UpgradeMachine(int i_MachineId)
{
    // Raises the stored number itself; GetMachineLevel() applies its bounds only on reading.
    storedLevel(i_MachineId).Increment();
}

int MachineUpgradeManager::CurrentMachineId() const
{
    return sdk::StorageManager::Instance()->CurrentLevel() - 1;
}

int MachineUpgradeManager::GetCurrentMachineLevel() const
{
    // Until a machine is entered the id follows the best level reached, which may lie beyond the last machine.
    const std::vector<int>& incomes = GameConfig::Instance()->GamePlay.GlobalMap.ArcadeMachine.DefaultIncome;
    const int id = CurrentMachineId();
    // An id outside the table, such as -1 for a current level of 0, has a base income of 0 and
    // still adds its stored level.
    return SaturatingAdd(id >= 0 && id < std::ssize(incomes) ? incomes[id] : 0, GetMachineLevel(id));
}

bool MachineUpgradeManager::IsCurrentMachineMaxLevel() const
{
    // Judges the stored level alone, without the base income that GetCurrentMachineLevel() adds.
    return GetMachineLevel(CurrentMachineId()) >= c_MAX_LEVEL;
}

int MachineUpgradeManager::threshold() const
{
    // Looked up by income value, not by stored level: a base of 5 and a stored level of 2 ask for
    // the threshold of 7.
    return tuning().GetUpgradeValue(GetCurrentMachineLevel());
}

float MachineUpgradeManager::ProgressionCoef() const
{
    return threshold() != 0 ? static_cast<float>(m_Progression) / static_cast<float>(threshold()) : 0;
}

void MachineUpgradeManager::LevelUp()
{
    // The count is cleared and the level raised before onIncome(), so that its unit is the first
    // of the new level and is measured against the new threshold. With a threshold of 5 the count
    // ends, and is saved, at 1. In a chain the inner gains save and notify first, so listeners
    // already see the final level at each call.
    m_Progression = 0;
    UpgradeCurrentMachine();
    onIncome();
    save();
    OnUpdateLevel();
}

void MachineUpgradeManager::onIncome()
{
    OnUpdateValue();
    // The last threshold serves all higher levels: if a level's first unit could meet it, the chain would never end.
    const bool isAtLastThreshold = GetCurrentMachineLevel() >= std::ssize(tuning().UpgradeValue) - 1;
    // With a last threshold of 1, the unit counted by LevelUp() gives 1, which is short of 2, and
    // the chain ends. Before the last threshold, a value of 1 is met by that same unit and brings
    // another level.
    if (++m_Progression >= (isAtLastThreshold ? std::max(threshold(), 2) : threshold()))
        LevelUp();
}

Routine MachineUpgradeManager::saveCoroutine()
{
    for (;;) {
        save();
        co_await Seconds(c_SAVE_PERIOD);
    }
}
