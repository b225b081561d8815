/*
 * Shows the current machine's level as text and eases a fill image towards the progression share.
 * MachineUpgradeManager's static events drive it while it is enabled: a level gain rewrites both
 * texts, and a unit of progression moves m_TargetValue, which the physics steps then approach.
 */
#include "game/stages/machine/MachineUpgradeBar.h"

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stages/machine/MachineUpgradeManager.h"

using namespace engine;

namespace {
constexpr float c_GAP_CLOSED_A_STEP = 0.3f;
}

void MachineUpgradeBar::CreateHook()
{
    m_Manager = MachineUpgradeManager::Instance();
}

void MachineUpgradeBar::EnableHook()
{
    updateVisuals();
    MachineUpgradeManager::OnUpdateLevel.Add(this, &MachineUpgradeBar::onLevelUpgrade);
    MachineUpgradeManager::OnUpdateValue.Add(this, &MachineUpgradeBar::onValueChange);
}

void MachineUpgradeBar::DisableHook()
{
    MachineUpgradeManager::OnUpdateLevel.Remove(this, &MachineUpgradeBar::onLevelUpgrade);
    MachineUpgradeManager::OnUpdateValue.Remove(this, &MachineUpgradeBar::onValueChange);
}

void MachineUpgradeBar::PhysicsStepHook()
{
    // Closes 30% of the remaining gap at each step: from 0 towards 1 the fill goes 0.3, 0.51,
    // 0.657. Starting from the image's present fill lets a direct SetValue() ease on smoothly.
    SetValue(Lerp(m_FillImage->FillAmount(), m_TargetValue, c_GAP_CLOSED_A_STEP));
}

void MachineUpgradeBar::SetValue(float i_Value)
{
    m_FillImage->SetFillAmount(i_Value);
}

void MachineUpgradeBar::updateVisuals()
{
    // The sum stops at the largest int instead of overflowing.
    const int shown = SaturatingAdd(m_Manager->GetCurrentMachineLevel(), 1);
    m_LevelText->SetText(Format("LEVEL {0}", shown));
    m_IncomeText->SetText(Format("+{0}", shown));
}

void MachineUpgradeBar::onValueChange()
{
    m_TargetValue = m_Manager->ProgressionCoef();
}
