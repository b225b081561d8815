/*
 * Runs the stage whose lines are grouped in squads. Enabling collects the squads, subscribes to
 * the game's and the fever's events, schedules saves, loads the record and starts the clock. The
 * clock then advances each frame at a speed set by the fever controller and is passed to
 * OnTimeUpdate. A record restores the squads and the income level, while the clock restarts at 0.
 */
#include "game/stages/squads/Level1.h"

#include "engine/base/Numbers.h"
#include "engine/scene/Time.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/screens/MenuManager.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/fever/FeverController.h"
#include "game/stages/squads/LineArc.h"
#include "game/stages/view/CameraSwitcher.h"

using namespace engine;
using sdk::GameManager;

namespace {

constexpr std::string_view k_SaveCall = "Save";
constexpr float c_SAVE_PERIOD = 3;
/// By this much its fever is slower than that of the line stages.
constexpr float c_FEVER_HANDICAP = 0.5f;
constexpr int c_ESTIMATED_COINS_PER_LINE = 5;
constexpr int c_ESTIMATED_LINE_LEVELS = 7;

}  // namespace

const LineArcSO* Level1::GetLineType(int i_level) const
{
    // Levels count from 1 and are clamped: with a LineTypeCount() of 7, level 0 gives the first
    // type and level 9 the last. There must be at least one type.
    return &m_LinesData.LinesList[std::clamp(i_level, 1, LineTypeCount()) - 1];
}

std::vector<const LineArcSO*> Level1::GetLineTypes(const std::vector<int>& i_levels) const
{
    std::vector<const LineArcSO*> types;
    for (const int level : i_levels)
        types.push_back(GetLineType(level));
    return types;
}

std::vector<const LineArcSO*> Level1::GetAllLineTypes() const
{
    std::vector<const LineArcSO*> types;
    for (const LineArcSO& type : m_LinesData.LinesList)
        types.push_back(&type);
    return types;
}

int Level1::GetTotalLineCount() const
{
    int count = 0;
    for (const Squad* squad : m_Squads)
        count += squad->LineCount();
    return count;
}

// An estimate that gives the lines levels 1 to 7 in turn, at 5 coins per level. Eight lines make 5
// * (28 + 1) = 145 coins, to which the income bonus and the time scale are applied before rounding
// down.
int Level1::IncomePerSecond() const
{
    float coins = 0;
    for (int line = 0, count = LineCount(); line < count; ++line)
        coins += static_cast<float>(c_ESTIMATED_COINS_PER_LINE * (line % c_ESTIMATED_LINE_LEVELS + 1));
    const float bonus = coins * static_cast<float>(m_IncomeLevel) * c_BONUS_PER_INCOME_LEVEL;
    return FloorToInt(m_TimeScaleValue() * (coins + bonus));
}

bool Level1::CanAddSquad() const
{
    // A new squad needs a spare one and a full last one. The index relies on m_SquadCount being at
    // least 1.
    return m_SquadCount < std::ssize(m_Squads) && !m_Squads[m_SquadCount - 1]->CanAddLine();
}

void Level1::AddLineOrQuad()
{
    // Room in an open squad is used up first. When every squad is open and full, nothing is added.
    if (Squad* squad = squadWithRoom())
        squad->AddLine();
    else if (CanAddSquad())
        addSquad();
    Save();
}

void Level1::IncreaseIncome()
{
    m_IncomeLevel = SaturatingAdd(m_IncomeLevel, 1);
    Save();
}

void Level1::EnableHook()
{
    m_Squads = Owner()->GetAllInChildren<Squad>();
    GameManager::OnLevelCompleted.Add(this, &Level1::onLevelCompleted);
    GameManager::OnLevelStarted.Add(this, &Level1::onLevelStarted);
    m_FeverController->OnFeverModeEnter.Add(this, &Level1::onFeverModeEnter);
    m_FeverController->OnFeverModeExit.Add(this, &Level1::onFeverModeExit);
    LineArc::OnIncome.Add(this, &Level1::onIncome);
    // DisableHook() leaves this call scheduled, so it may still be pending at the next enable and
    // must not be doubled.
    if (!IsCallPending(k_SaveCall))
        CallRepeating(k_SaveCall, c_SAVE_PERIOD, c_SAVE_PERIOD, {this, &Level1::Save});
    onLevelLoaded();
}

void Level1::DisableHook()
{
    GameManager::OnLevelCompleted.Remove(this, &Level1::onLevelCompleted);
    GameManager::OnLevelStarted.Remove(this, &Level1::onLevelStarted);
    m_FeverController->OnFeverModeEnter.Remove(this, &Level1::onFeverModeEnter);
    m_FeverController->OnFeverModeExit.Remove(this, &Level1::onFeverModeExit);
    LineArc::OnIncome.Remove(this, &Level1::onIncome);
}

void Level1::onLevelLoaded()
{
    s_IsFeverMode = false;
    // Before the lines come: they take their direction from the clock, and would turn and pay as it jumped back.
    m_GlobalTime = 0;
    TryLoadGame();
    startUpdateGlobalTime();
}

void Level1::onLevelStarted()
{
    m_MenuMangaer()->OpenMenuScreen(k_Screen);
}

// The squads stay after completion. Their record is written, not deleted: a quit before the next periodic save
// would otherwise lose them.
void Level1::onLevelCompleted()
{
    stopUpdateGlobalTime();
    Save();
    m_MenuMangaer()->CloseMenuScreen(k_Screen);
}

void Level1::onFeverModeEnter()
{
    s_IsFeverMode = true;
    OnFeverModeEnter();
}

void Level1::onFeverModeExit()
{
    s_IsFeverMode = false;
    OnFeverModeExit();
}

bool Level1::TryLoadGame()
{
    // Resets to one clean squad first, so that without a record the stage simply starts fresh and
    // false is returned.
    restartGameState();
    auto record = SaveSquadsLevel::TryLoad();
    if (!record)
        return false;
    // Has to precede the loop below, which indexes m_Squads by the record's count.
    record->CutToFit(*this);
    m_SquadCount = record->SquadCount;
    refreshSquads();
    for (int i = 0; i < m_SquadCount; ++i)
        m_Squads[i]->LoadSquad(record->Squads[i]);
    m_IncomeLevel = record->IncomeLevel;
    return true;
}

void Level1::restartGameState()
{
    for (Squad* squad : m_Squads)
        squad->CleanSquad();
    m_SquadCount = 1;
    m_IncomeLevel = 0;
    refreshSquads();
}

// In play that is the last squad in use; a record that was cut to fit may leave gaps in the others.
Squad* Level1::squadWithRoom() const
{
    for (int i = m_SquadCount - 1; i >= 0; --i)
        if (m_Squads[i]->CanAddLine())
            return m_Squads[i];
    return nullptr;
}

void Level1::addSquad()
{
    ++m_SquadCount;
    refreshSquads();
}

void Level1::refreshSquads()
{
    for (int i = 0; Squad * squad : m_Squads)
        squad->Owner()->SetActive(i++ < m_SquadCount);
    moveCameraOffSet();
}

void Level1::moveCameraOffSet()
{
    using eCameraState = CameraSwitcher::eCameraState;
    // One squad selects the state of value 0, two that of value 1; past State4 the camera is left
    // as it is.
    if (const auto state = static_cast<eCameraState>(m_SquadCount - 1); state <= eCameraState::State4)
        m_CameraSwitcher->SwitchCamera(state);
}

// Outside fever the scale runs between the two limits with the controller's value: limits of 1 and
// 3 at 0.5 give 2. Fever has a scaler of its own, less the handicap.
float Level1::m_TimeScaleValue() const
{
    const Level1Parameters& tuning = m_GameplayVariables().Level1;
    if (IsFeverMode())
        return tuning.FeverModeSpeedScaler() - c_FEVER_HANDICAP;
    return Lerp(tuning.MinMaxSpeedScaler.x, tuning.MinMaxSpeedScaler.y, m_FeverController->Value());
}

void Level1::startUpdateGlobalTime()
{
    // A second updater running beside the first would advance the clock twice per frame.
    stopUpdateGlobalTime();
    m_TimeUpdater = StartRoutine(updateGlobalTime());
}

void Level1::stopUpdateGlobalTime()
{
    StopRoutine(std::exchange(m_TimeUpdater, {}));
}

Routine Level1::updateGlobalTime()
{
    for (;;) {
        // Scaling each step, not the total, lets the speed change without making the clock jump.
        m_GlobalTime += Time::Delta() * m_TimeScaleValue();
        OnTimeUpdate(m_GlobalTime);
        co_await NextFrame();
    }
}
