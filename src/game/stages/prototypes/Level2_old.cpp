/*
 * Runs a stage whose circles, gates and coins come back from a stored record, on a clock that taps
 * speed up. EnableHook() subscribes, rebuilds the stage through load() and starts the routine that
 * advances the clock and broadcasts it every frame. Taps pass through the static events
 * OnTapStarted and OnTapStoped, whose handlers tween m_TimeScale, the factor that the clock and
 * IncomePerSecond() share. m_CircleData limits how many circles can be added, so it must be filled
 * before a record can bring any back.
 */
#include "game/stages/prototypes/Level2_old.h"

#include "engine/base/Log.h"
#include "engine/base/Serialize.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/storage/Prefs.h"
#include "framework/core/flow/GameManagerBase.h"
#include "framework/core/input/InputManager.h"
#include "framework/core/pool/PoolManager.h"
#include "framework/core/screens/MenuManager.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/prototypes/Circle.h"
#include "game/stages/prototypes/Gates.h"
#include "game/stages/view/BackgroundReSize.h"

using namespace engine;

// Lists the members for FromJson; one added to the struct has to be added here too.
BOOST_DESCRIBE_STRUCT(Level2_old::CirclesSavingSystem, (), (CircleCount, GatesCount, Coins))

namespace {

constexpr float c_TAP_TIME_SCALE = 2.4f;
constexpr float c_TIME_SCALE_SECONDS = 0.3f;
constexpr float c_SAVE_SECONDS = 3;
constexpr int c_REVERSAL_PAYMENTS = 2;
constexpr std::string_view k_SaveCall = "save";

// A record that does not parse counts as absent.
std::optional<Level2_old::CirclesSavingSystem> storedRecord()
{
    try {
        const Json stored = Json::Parse(Prefs::GetString(Level2_old::k_KEY));
        return FromJson<Level2_old::CirclesSavingSystem>(stored, eUnknownKeys::Ignore);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace

Level2_old::CirclesSavingSystem::CirclesSavingSystem(const Level2_old&) : Coins(m_StorageManager()->CoinsAmount()) {}

void Level2_old::EnableHook()
{
    Camera::Main()->SetBackgroundColor(c_WHITE);
    sdk::GameManagerBase::OnLevelStarted.Add(this, &Level2_old::onLevelStarted);
    sdk::GameManagerBase::OnLevelCompleted.Add(this, &Level2_old::onLevelCompleted);
    sdk::InputManager::OnInputDown.Add(this, &Level2_old::onInputDown);
    OnTapStarted.Add(this, &Level2_old::onTapStarted);
    OnTapStoped.Add(this, &Level2_old::onTapStoped);
    OnCameraPositionChanged.Add(&*m_Background, &BackgroundReSize::OnCameraPositionChanged);
    OnCameraSizeChanged.Add(&*m_Background, &BackgroundReSize::OnCameraSizeChanged);

    // Loading begins with reset(), so enabling again rebuilds the stage instead of adding to it.
    load();
    m_TimeUpdater = StartRoutine(updateGlobalTime());
    // Cancelling first leaves one repeating call, not two, when the stage is enabled again.
    CancelCall(k_SaveCall);
    CallRepeating(k_SaveCall, c_SAVE_SECONDS, c_SAVE_SECONDS, {this, &Level2_old::save});
}

void Level2_old::DisableHook()
{
    sdk::GameManagerBase::OnLevelStarted.Remove(this, &Level2_old::onLevelStarted);
    sdk::GameManagerBase::OnLevelCompleted.Remove(this, &Level2_old::onLevelCompleted);
    sdk::InputManager::OnInputDown.Remove(this, &Level2_old::onInputDown);
    OnTapStarted.Remove(this, &Level2_old::onTapStarted);
    OnTapStoped.Remove(this, &Level2_old::onTapStoped);
    // The background may already be gone by now, and then there is no listener to remove.
    if (m_Background) {
        OnCameraPositionChanged.Remove(m_Background.Get(), &BackgroundReSize::OnCameraPositionChanged);
        OnCameraSizeChanged.Remove(m_Background.Get(), &BackgroundReSize::OnCameraSizeChanged);
    }
    StopRoutine(std::exchange(m_TimeUpdater, {}));

    // Nothing would hear the end of a tap that is under way.
    m_TimeScaleTween.Kill();
    m_TimeScale = 1;
}

float Level2_old::IncomePerSecond() const
{
    float income = 0;
    for (int level = 1; level <= CircleCount(); ++level) {
        const int payment = level * m_GameplayVariables().CircleEarning();
        // Circle n is taken to have level n, with its data at n - 1. For level 3, an earning of 2,
        // one gate and a speed of 0.5, this adds (2 + 1) * 6 * 0.5 = 9 a second, before the time
        // scale.
        income +=
            static_cast<float>((c_REVERSAL_PAYMENTS + m_EnabledGates) * payment) * m_CircleData[level - 1].Speed();
    }
    return m_TimeScale * income;
}

float Level2_old::SectionInTurns() const
{
    // Three gates cut the turn into four parts of 0.25. The added 1 also keeps the divisor above 0
    // when there are no gates.
    return 1 / static_cast<float>(m_Gates->GetTotalGateCount() + 1);
}

bool Level2_old::CanAddGate() const
{
    return m_EnabledGates < m_Gates->GetTotalGateCount();
}

void Level2_old::AddCircle()
{
    if (CanAddCircle())
        m_Circles.emplace_back(
            sdk::PoolManager::Instance()->Dequeue(ePoolType::Circles, {}, {}, {}, m_CircleHolder)->Get<Circle>());
}

void Level2_old::AddGate()
{
    ++m_EnabledGates;
    m_Gates->EnableGates(0);
    OnGateAdded();
}

void Level2_old::generateCirclesData()
{
    m_CircleData.clear();
    for (int level = 1; level <= m_CircleAmount; ++level) {
        // Rank runs from 0 at the first level to 1 at the last: of five levels, the second has
        // 0.25, and a speed range of 1 to 3 gives it 1.5.
        const float rank = InverseLerp(1, static_cast<float>(m_CircleAmount), static_cast<float>(level));
        m_CircleData.emplace_back(level, m_Gradient.Evaluate(rank), Lerp(m_LenghtRange.x, m_LenghtRange.y, rank),
                                  Lerp(m_SpeedRange.x, m_SpeedRange.y, rank), AudioClip(), 0);
    }
}

void Level2_old::onLevelStarted()
{
    m_MenuMangaer()->OpenMenuScreen("Screen_Level2");
}

void Level2_old::onLevelCompleted()
{
    // A later load() must not bring back the circles, gates and coins of a completed level.
    Prefs::Delete(k_KEY);
}

void Level2_old::onInputDown(Vec2)
{
    // While the scale is above 1, a further tap raises no event and only restarts the wait: taps
    // at 0 and 0.3 seconds put OnTapStoped at 0.8.
    if (m_TimeScale <= 1)
        OnTapStarted();
    StopRoutine(m_StopTap);
    m_StopTap = StartRoutine(stopTap());
}

void Level2_old::onTapStarted()
{
    changeTimeScale(1, c_TAP_TIME_SCALE);
}

void Level2_old::onTapStoped()
{
    changeTimeScale(c_TAP_TIME_SCALE, 1);
}

void Level2_old::reset()
{
    // The list is emptied before the circles go back, so m_Circles holds none that the pool
    // already has. References to destroyed circles are skipped.
    for (Circle* circle : std::exchange(m_Circles, {}))
        if (circle)
            circle->Queue();
    m_EnabledGates = 0;
    m_StorageManager()->SetCoinsAmount(m_InitialMoneyAmount);
    m_Gates->EnableGates(0);
}

void Level2_old::load()
{
    reset();
    const auto record = storedRecord();
    // Without a record the stage stays as reset() left it: no circles, no gates and the initial
    // money.
    if (!record)
        return;
    // CanAddCircle() is needed to end the loop. For a record of 12 circles with data for 8,
    // AddCircle() would do nothing after the eighth and the count would never reach 12.
    while (CircleCount() < record->CircleCount && CanAddCircle())
        AddCircle();
    // AddGate() checks no limit itself, so the bound has to be here.
    while (m_EnabledGates < record->GatesCount && CanAddGate())
        AddGate();
    m_StorageManager()->SetCollectable(sdk::eCollectableType::Coin1, record->Coins);
    // Logs the record's own counts, which can be higher than what the limits above let in.
    Log::Info("Loaded, it should contaign {0} circles, {1} gates, and {2} coins", record->CircleCount,
              record->GatesCount, record->Coins);
}

void Level2_old::changeTimeScale(float i_From, float i_To)
{
    // Two tweens at once would both write m_TimeScale.
    m_TimeScaleTween.Kill();
    m_TimeScaleTween =
        tween::Value(this, i_From, i_To, c_TIME_SCALE_SECONDS, [this](float i_Scale) { m_TimeScale = i_Scale; });
}

Routine Level2_old::stopTap()
{
    co_await Seconds(m_WFS);
    OnTapStoped();
}

Routine Level2_old::updateGlobalTime()
{
    for (;;) {
        // Scaling each frame's step, not the total, lets a tap change the pace without moving the
        // time already reached: 10 seconds at 1 and then one at 2.4 give 12.4.
        m_GlobalTime += Time::Delta() * m_TimeScale;
        OnTimeUpdate(m_GlobalTime);
        co_await NextFrame();
    }
}
