/*
 * Derives each line's angle straight from the stage's clock instead of adding up frames, so a line
 * made at any moment falls in with the rest. Initialize dresses the bar and subscribes it to the
 * clock. Each tick then turns the time into a phase, the phase into a direction and an angle, and
 * a change of direction into a sound and, during play, a payment.
 */
#include "game/stages/squads/LineArc.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/sound/SoundManager.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/collectables/CollectableManager.h"
#include "game/hall/boosts/IncomeBoostButton.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/fever/FeverTrail.h"
#include "game/stages/squads/Level1.h"

using namespace engine;

namespace {

constexpr int c_FRONT_SORTING_ORDER = 10;
constexpr float c_MESSAGE_INSET = 0.05f;

// Even whole phases swing one way, odd ones the other. fmod keeps the sign, so std::abs is needed
// while the clock is still behind a line's lag: -0.3 floors to -1, which is odd.
int directionAt(float i_Phase)
{
    const bool isOdd = std::abs(std::fmod(std::floor(i_Phase), 2.f)) == 1;
    return isOdd ? -1 : 1;
}

}  // namespace

void LineArc::Initialize(Squad* i_ParentObject, const LineArcSO* i_LineType, float i_lenght, int i_Order)
{
    m_ParentSquad = i_ParentObject;
    m_LineType = i_LineType;
    m_Order = i_Order;

    m_SpriteRenderer->SetSize({m_SpriteRenderer->Size().x, i_lenght});
    m_SpriteRenderer->SetColor(i_LineType->LineColor);
    // Shorter, lower levels are drawn in front: level 1 gets 9, level 3 gets 7.
    m_SpriteRenderer->SetSortingOrder(c_FRONT_SORTING_ORDER - i_LineType->Level);
    m_TrailRenderer->Owner()->SetLocalPosition(c_UP * (i_lenght - c_TRAIL_INSET));
    m_TrailRenderer->SetColor(i_LineType->LineColor);
    m_TrailRenderer->SetSortingOrder(m_SpriteRenderer->SortingOrder());
    // Comes last, because the phase depends on the line type and order set above.
    startMovement(m_ParentSquad->SquadLevel()->GlobalTime());
}

void LineArc::OnQueue()
{
    // Unsubscribes through m_ParentSquad, so it must run before that is cleared.
    stopMovement();
    m_ParentSquad = nullptr;
    m_LineType = nullptr;
    m_LocalTime = 0;
    m_Direction = 0;
}

void LineArc::EnableHook()
{
    Level1::OnFeverModeEnter.Add(this, &LineArc::onFeverModeEnter);
    Level1::OnFeverModeExit.Add(this, &LineArc::onFeverModeExit);
    isFeverMode(Level1::IsFeverMode());
}

void LineArc::DisableHook()
{
    Level1::OnFeverModeEnter.Remove(this, &LineArc::onFeverModeEnter);
    Level1::OnFeverModeExit.Remove(this, &LineArc::onFeverModeExit);
}

// The lag is in clock time, before speed applies: with an offset of 0.1, order 2 and speed 1.5,
// time 2.2 gives (2.2 - 0.2) * 1.5 = 3.
float LineArc::phaseAt(float i_GlobalTime) const
{
    const float lag = GameConfig::Instance()->GamePlay.m_LineTimeOffset * static_cast<float>(m_Order);
    return (i_GlobalTime - lag) * m_LineType->Speed;
}

void LineArc::startMovement(float i_GlobalTime)
{
    m_Relation = phaseAt(i_GlobalTime);
    // Starting from the current direction keeps the first tick from passing for a turn and paying.
    m_Direction = directionAt(m_Relation);
    m_ParentSquad->SquadLevel()->OnTimeUpdate.Add(this, &LineArc::onTimeUpdate);
}

void LineArc::stopMovement()
{
    m_ParentSquad->SquadLevel()->OnTimeUpdate.Remove(this, &LineArc::onTimeUpdate);
}

void LineArc::onTimeUpdate(float i_newTime)
{
    // A game reset takes lines back to the pool without telling their squad.
    if (!IsLive())
        return;
    const float phase = phaseAt(i_newTime);
    const float swung = std::fmod(phase, 1.f);
    const int direction = directionAt(phase);
    // The two directions meet at the ends, so a turn causes no jump: phase 2.25 gives 0.75, or
    // -22.5 degrees, and phase 3.25 gives 0.25, or 22.5.
    m_LocalTime = direction < 0 ? swung : 1 - swung;
    changeDirection(direction);
    updateZAngle();
}

void LineArc::changeDirection(int i_NewDirection)
{
    // The new direction is stored whatever the game state, so a turn outside play is heard but not
    // paid for later.
    if (std::exchange(m_Direction, i_NewDirection) == i_NewDirection)
        return;
    sdk::SoundManager::Instance()->PlayCustomClip(m_LineType->HitSound, m_LineType->Pitch);
    if (sdk::GameManager::Instance()->GameState != sdk::eGameState::Playing)
        return;

    constexpr auto coin = sdk::eCollectableType::Coin1;
    const int amount = payment();
    OnIncome();
    sdk::StorageManager::Instance()->AddCollectable(coin, amount);
    sdk::CollectableManager::Instance()->ShowEarnMessage_Level1(
        coin, amount, sdk::eCollectableEarnMessageAnimType::Level1, messagePosition());
}

// With 5 coins a line, level 3 and income level 3, the base is 15, the bonus is 45 * 0.1 floored
// to 4, and a boost of 2 makes 38.
int LineArc::payment() const
{
    const GamePlayVariablesEditor& tuning = GameConfig::Instance()->GamePlay;
    const int base = SaturatingMultiply(tuning.m_CoinsPerLine, m_LineType->Level);
    const int raised = SaturatingMultiply(base, m_ParentSquad->SquadLevel()->IncomeLevel());
    const int bonus = FloorToInt(static_cast<float>(raised) * Level1::c_BONUS_PER_INCOME_LEVEL);
    const float boost = IncomeBoostButton::IsActive() ? tuning.Boost.IncomeBoostValue() : 1;
    return RoundToInt(static_cast<float>(SaturatingAdd(base, bonus)) * boost);
}

Vec3 LineArc::messagePosition() const
{
    const SceneObject* squad = m_ParentSquad->Owner();
    Vec3 tip = squad->InverseTransformPoint(Owner()->Position() + Owner()->Up() * m_SpriteRenderer->Size().y);
    tip.x += tip.x < 0 ? c_MESSAGE_INSET : -c_MESSAGE_INSET;
    return squad->TransformPoint(tip);
}

void LineArc::updateZAngle()
{
    SetZAngle(Lerp(c_MAX_ANGLE, -c_MAX_ANGLE, m_LocalTime));
}

void LineArc::SetZAngle(float i_Z)
{
    m_NewRotation.z = i_Z;
    Owner()->SetLocalEuler(m_NewRotation);
}

void LineArc::isFeverMode(bool i_IsSpeedMode)
{
    TweenFeverTrail(m_TrailTween, this, m_TrailRenderer, m_TrailTime, i_IsSpeedMode);
}
