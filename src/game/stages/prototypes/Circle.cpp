/*
 * Swings a pooled pendulum on the time that Level2 broadcasts, and pays coins as it goes.
 * Initilize() takes the level's data and subscribes; from then on each tick derives the phase from
 * the time, turns the object and checks for payments. clear() ends the subscription, and both
 * Queue() and disabling go through it.
 */
#include "game/stages/prototypes/Circle.h"

#include "engine/base/Log.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/pool/PoolManager.h"
#include "framework/core/sound/SoundManager.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/collectables/CollectableManager.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/pendulums/Level2.h"

using namespace engine;

namespace {

constexpr float c_LINE_WIDTH = 0.05f;
constexpr float c_PUNCH = 0.7f;
constexpr float c_PUNCH_SECONDS = 0.2f;

}  // namespace

void Circle::ValidateHook()
{
    const auto sprites = Owner()->Child(0)->GetAllInChildren<SpriteRenderer>();
    m_Base = sprites.at(0);
    m_Line = sprites.at(1);
    m_Circle = sprites.at(2);
}

void Circle::Initilize(Level2* i_CircleLevel, const Project::Level2Namespace::LineData& i_CircleData)
{
    // Clearing first drops an earlier subscription, so a tick is not handled twice, and finishes a
    // running punch, so that m_InitialScale is not read in the middle of one.
    clear();
    // Level 1 reads index 0 and level 16 index 15; at() throws for a level outside 1 to 16.
    m_AngleLimit = m_AngleLimits.at(i_CircleData.Level() - 1);
    m_CircleLevel = i_CircleLevel;
    m_CircleData = i_CircleData;
    m_InitialScale = m_Circle->Owner()->LocalScale();

    m_Line->SetSize({c_LINE_WIDTH, m_CircleData.LineLength()});
    m_Circle->Owner()->SetLocalPosition(c_UP * m_CircleData.LineLength());
    for (SpriteRenderer* sprite : {m_Base, m_Line, m_Circle})
        sprite->SetColor(m_CircleData.Color());

    // The phase is set before subscribing. Otherwise the first tick could take a direction left
    // from earlier use for a reversal and pay for it.
    setPhase(m_CircleLevel->Time());
    Level2::OnTimeUpdate.Add(this, &Circle::onTimeUpdate);
}

void Circle::Queue()
{
    clear();
    sdk::PoolManager::Instance()->Queue(ePoolType::Circles, Owner());
}

void Circle::setSortingOrder(int i_Order)
{
    m_Base->SetSortingOrder(i_Order);
    m_Line->SetSortingOrder(i_Order);
    m_Circle->SetSortingOrder(i_Order + 1);
}

void Circle::clear()
{
    Level2::OnTimeUpdate.Remove(this, &Circle::onTimeUpdate);
    tween::CompleteTarget(m_Circle->Owner());
    m_CircleLevel = nullptr;
    m_CircleData = {};
}

void Circle::setPhase(float i_Time)
{
    // A speed of 0.5 at time 3 gives 1.5 swings: the remainder 1.5 means the way back, and the
    // local time is 0.5. At 2.25 swings it is outward again, at 0.25.
    const float swings = m_CircleData.Speed() * i_Time;
    m_RotationDirection = std::fmod(swings, 2.f) < 1 ? 1 : -1;
    m_LocalTime = PingPong(swings, 1);
}

void Circle::onTimeUpdate(float i_Time)
{
    const int earlierDirection = m_RotationDirection;
    setPhase(i_Time);
    // Local time 0 is the positive limit, 0.5 the middle and 1 the negative limit.
    m_Rotation.z = Lerp(m_AngleLimit, -m_AngleLimit, m_LocalTime);
    Owner()->SetLocalEuler(m_Rotation);

    if (m_RotationDirection != earlierDirection) {
        pay();
        sdk::SoundManager::Instance()->PlayCustomClip(m_CircleData.Sound(), 1, 1);
    }
    if (hasReachedGate())
        pay();
}

bool Circle::hasReachedGate() const
{
    switch (m_RotationDirection) {
    case 1: return m_LocalTime >= m_NextGateThreshold;
    case -1: return m_LocalTime <= m_NextGateThreshold;
    default: Log::Info("The Var {0} it's not working well. Something's off!", m_RotationDirection); return false;
    }
}

void Circle::pay()
{
    constexpr auto c_COIN = sdk::eCollectableType::Coin1;
    SceneObject* tip = m_Circle->Owner();
    // An earning of 3 at level 4 pays 12.
    const int amount = GameConfig::Instance()->GamePlay.CircleEarning() * m_CircleData.Level();
    sdk::StorageManager::Instance()->AddCollectable(c_COIN, amount);
    // A message goes back to the pool of its animation, so it must come from that one.
    sdk::CollectableManager::Instance()->ShowEarnMessage(c_COIN, amount, sdk::eCollectableEarnMessageAnimType::Default,
                                                         tip->Position());
    // Killing a punch leaves the scale where it was, so it is restored by hand. Without that,
    // payments less than 0.2 seconds apart would each punch from an already altered scale.
    tween::KillTarget(tip);
    tip->SetLocalScale(m_InitialScale);
    tween::PunchScale(tip, c_PUNCH, c_PUNCH_SECONDS);
}
