/*
 * Ties a line to its stage's channels: while enabled it hears the clock and the fever, and a
 * derived class moves it and calls pay. A payment works out the income, plays the sound, credits
 * the coin and shows a message if the level is being played, and punches the tip. The income
 * follows storage, configuration and the income boost as they are at that moment.
 */
#include "game/stages/lines/Line.h"

#include "engine/base/Numbers.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/sound/SoundManager.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/boosts/IncomeBoostButton.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/fever/FeverTrail.h"

using namespace engine;

namespace Project {
namespace {

constexpr float c_PUNCH_SECONDS = 0.2f;

}  // namespace

void LineBase::EnableHook()
{
    m_Design.Channels.OnTimeUpdate.Add(this, &LineBase::onTimeUpdate);
    m_Design.Channels.OnFeverModeEnter.Add(this, &LineBase::onFeverModeEnter);
    m_Design.Channels.OnFeverModeExit.Add(this, &LineBase::onFeverModeExit);
    // A line that appears in mid-fever missed the enter event, so it takes the state from the
    // shared flag.
    isSpeedMode(m_Design.Channels.IsFeverMode);
}

void LineBase::DisableHook()
{
    m_Design.Channels.OnTimeUpdate.Remove(this, &LineBase::onTimeUpdate);
    m_Design.Channels.OnFeverModeEnter.Remove(this, &LineBase::onFeverModeEnter);
    m_Design.Channels.OnFeverModeExit.Remove(this, &LineBase::onFeverModeExit);
}

void LineBase::updateVisuals()
{
    m_TrailRenderer->SetStartColor(Data().Color().WithAlpha(m_TrailStartAlpha));
    m_TrailRenderer->SetEndColor(Data().Color().WithAlpha(m_TrailEndAlpha));
}

void LineBase::isSpeedMode(bool i_IsSpeedMode)
{
    TweenFeverTrail(m_TrailTween, this, m_TrailRenderer, m_TrailTime, i_IsSpeedMode);
}

// The boost multiplies only what the income levels add.
int LineBase::incomeUnder(const LineTableBase& i_Table, const StageMultipliers& i_Multipliers) const
{
    const auto incomeLevel = static_cast<float>(sdk::StorageManager::Instance()->GetCurentIncomeLevel());
    const float boost = IncomeBoostButton::IsActive() ? GameConfig::Instance()->GamePlay.Boost.IncomeBoostValue() : 1;
    const float base = i_Multipliers.IncomeMultiplier * static_cast<float>(i_Table.IncomePerLevel) *
                       static_cast<float>(Data().Level() + 1);
    // A multiplier of 1, 2 per level and a Level() of 1 make a base of 4; income level 3 at 0.5
    // per upgrade adds 6. That pays 10, or 16 under a boost of 2.
    const int upgrade = RoundToInt(base * incomeLevel * i_Table.IncomePerUpgrade);
    return RoundToInt(base + static_cast<float>(upgrade) * boost);
}

void LineBase::pay(Vec3 i_MessageOffset)
{
    const LinePayment& payment = m_Design.Payment;
    // Read once, so the coins credited and the sum in the message agree.
    const int amount = Income();
    sdk::SoundManager::Instance()->PlayCustomClip(Data().Sound(), payment.UsesLevelPitch ? Data().Pitch() : 1,
                                                  payment.Volume);
    if (sdk::GameManager::Instance()->GameState == sdk::eGameState::Playing) {
        m_Design.Channels.OnIncome();
        sdk::StorageManager::Instance()->AddCollectable(payment.Coin, amount);
        std::invoke(payment.ShowMessage, sdk::CollectableManager::Instance(), payment.Coin, amount, payment.Message,
                    CirclePosition() + i_MessageOffset);
    }
    // The tip returns to its resting scale before the next punch, or payments in quick succession
    // would start from a scale already changed by the last one.
    tip().SetLocalScale(m_InitialScale);
    tween::KillTarget(&tip());
    tween::PunchScale(&tip(), payment.Punch, c_PUNCH_SECONDS, 0, 0);
}

}  // namespace Project
