/*
 * Extends the pad with an income panel that scales along with the detailed view, and with the
 * transition into a machine. The base class calls onPreActivateComplete as soon as the ring is
 * full and reports completion only after the enter delay, which gives the screen time to start.
 */
#include "game/hall/machines/ArcadeMachinePanel.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/screens/MenuManager.h"
#include "framework/core/sound/SoundManager.h"
#include "game/hall/HallServices.h"
#include "game/stages/screens/Screen_EnterMachine.h"

using namespace engine;

void ArcadeMachinePanel::Initialize(SpritePtr i_Preview, std::string_view i_LavelText)
{
    m_Preview->SetSprite(std::move(i_Preview));
    m_Label->SetText(i_LavelText);
}

void ArcadeMachinePanel::ValidateHook()
{
    m_IncomePanel = Owner()->FindDescendant("Income Panel");
}

void ArcadeMachinePanel::onShowDetailed()
{
    ActivatePanel::onShowDetailed();
    const ArcadeMachineData& data = hall::Tuning().ArcadeMachine;
    scaleIncome(data.DetailedIncomeScale, data.ShowDuration, data.ShowEase);
}

void ArcadeMachinePanel::onHideDetailed()
{
    ActivatePanel::onHideDetailed();
    const ArcadeMachineData& data = hall::Tuning().ArcadeMachine;
    scaleIncome(data.SimplifiedIncomeScale, data.HideDuration, data.HideEase);
}

void ArcadeMachinePanel::scaleIncome(float i_Scale, float i_Seconds, eEase i_Ease)
{
    // A player who turns back midway would otherwise leave the growing and shrinking tweens
    // working on the same scale.
    tween::KillTarget(m_IncomePanel);
    hall::Lasting(tween::Scale(m_IncomePanel, i_Scale, i_Seconds)).Ease(i_Ease);
}

void ArcadeMachinePanel::onPreActivateComplete()
{
    OnComplete();
    // Set before the screen opens, because the way back to the hall opens the same screen with
    // false.
    Screen_EnterMachine::IsEnterMachine = true;
    sdk::MenuManager::Instance()->OpenMenuScreen("Screen_EnterMachine");
    sdk::SoundManager::Instance()->PlayArcadeMachineEnter();
}
