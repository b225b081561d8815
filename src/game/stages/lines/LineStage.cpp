/*
 * Rebuilds a stage's lines from the stored count, adds those that are bought, and drives them from
 * one clock. Enabling the stage subscribes it and then runs the rebuild, which fills the segments,
 * restarts the clock and announces the income. Purchases arrive by the design's events, change
 * storage and use the same spawnLine. Fever events go on to the lines through the channels, and
 * the meter or the fever sets the pace of the clock.
 */
#include "game/stages/lines/LineStage.h"

#include "engine/base/Numbers.h"
#include "engine/scene/Time.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/screens/MenuManager.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/boosts/IncomeBoostButton.h"
#include "game/stages/fever/FeverController.h"
#include "game/stages/lines/Segment.h"
#include "game/stages/view/CameraSwitcher.h"

using namespace engine;

namespace Project {

int LineStage::LineAmount()
{
    return m_StorageManager()->GetCurentProgressionLevel();
}

void LineStage::ValidateHook()
{
    Level::ValidateHook();
    m_CameraSwitcher = GetInChildren<CameraSwitcher>();
    m_Segments = Owner()->GetAllInChildren<SegmentBase>();
    Require(m_Segments.size() == c_SEGMENT_COUNT, "a line stage needs four segments below it");
    for (int id = 0; id < c_SEGMENT_COUNT; ++id)
        m_Segments[id]->SetId(id);
}

void LineStage::EnableHook()
{
    Level::EnableHook();
    m_Design.OnLinePurchase.Add(this, &LineStage::addLineClicked);
    m_Design.OnIncomePurchase.Add(this, &LineStage::incomeClicked);
    sdk::GameManager::OnLevelCompleted.Add(this, &LineStage::onLevelCompleted);
    m_FeverController->OnFeverModeEnter.Add(this, &LineStage::onFeverModeEnter);
    m_FeverController->OnFeverModeExit.Add(this, &LineStage::onFeverModeExit);
    Channels().OnIncome.Add(this, &LineStage::onIncome);
    IncomeBoostButton::OnActivate.Add(this, &LineStage::announceIncome);
    IncomeBoostButton::OnDeactivate.Add(this, &LineStage::announceIncome);
    // Last, so the stage is already subscribed when the rebuild raises its events.
    onLevelLoaded();
}

void LineStage::DisableHook()
{
    Level::DisableHook();
    m_Design.OnLinePurchase.Remove(this, &LineStage::addLineClicked);
    m_Design.OnIncomePurchase.Remove(this, &LineStage::incomeClicked);
    sdk::GameManager::OnLevelCompleted.Remove(this, &LineStage::onLevelCompleted);
    m_FeverController->OnFeverModeEnter.Remove(this, &LineStage::onFeverModeEnter);
    m_FeverController->OnFeverModeExit.Remove(this, &LineStage::onFeverModeExit);
    Channels().OnIncome.Remove(this, &LineStage::onIncome);
    IncomeBoostButton::OnActivate.Remove(this, &LineStage::announceIncome);
    IncomeBoostButton::OnDeactivate.Remove(this, &LineStage::announceIncome);
    if (m_Design.ClosesScreenOnDisable && m_MenuMangaer())
        m_MenuMangaer()->CloseMenuScreen(m_Design.Screen);
}

void LineStage::onLevelLoaded()
{
    // Before any line reads it: the meter starts empty, and says nothing of a fever that the last visit ended in.
    Channels().IsFeverMode = false;
    m_Lines.clear();
    for (SegmentBase* segment : m_Segments)
        segment->Initialize();

    // A stored 0 becomes 1, so the stage does not start empty, and a count above capacity is cut
    // to it. Storage then gets the corrected number, so that it matches the lines that stand.
    const int stored = std::clamp(LineAmount(), 1, capacity());
    if (stored != LineAmount())
        m_StorageManager()->SetCurentProgressionLevel(stored);
    for (int line = 0; line < stored; ++line)
        spawnLine(m_Design.AnnouncesRebuiltLines);
    startUpdateGlobalTime();
    announceIncome();
}

void LineStage::OnLevelStarted()
{
    m_MenuMangaer()->OpenMenuScreen(m_Design.Screen);
    announceIncome();
}

void LineStage::onLevelCompleted()
{
    m_MenuMangaer()->CloseMenuScreen(m_Design.Screen);
}

void LineStage::addLineClicked()
{
    if (m_LineAmount() >= capacity())
        return;
    // In this case listeners to the spawn's events still find the old count in storage; in the
    // other they find the new one.
    if (m_Design.SpawnsBeforeCounting)
        spawnLine(true);
    m_StorageManager()->IncrementCurentProgressionLevel();
    if (!m_Design.SpawnsBeforeCounting)
        spawnLine(true);
}

void LineStage::incomeClicked()
{
    m_StorageManager()->IncrementCurentIncomeLevel();
    announceIncome();
}

void LineStage::spawnLine(bool i_IsAnnounced)
{
    // The view frames the segments that hold lines, whether the line is bought or rebuilt.
    m_SegmentCount = std::min(m_LineAmount() / LineLevelCount(), c_SEGMENT_COUNT - 1);
    // The index doubles as the camera state, so the states must keep the order of the segments.
    // With five levels to a segment, counts 0 to 4 give index 0, 5 gives 1, and from 15 on it
    // stays at 3.
    m_CameraSwitcher->SwitchCamera(static_cast<CameraSwitcher::eCameraState>(m_SegmentCount));

    LineBase* line = m_Segments[m_SegmentCount]->SpawnLine();
    m_Lines.emplace_back(line);
    Channels().OnLineAdded();
    if (i_IsAnnounced)
        Channels().OnLineAddedHolder(line);
    announceIncome();
}

int LineStage::m_TotalIncome() const
{
    int total = 0;
    // Added up afresh on each call, since upgrades and the boost change what a line is worth. A
    // sum past the largest int stays at that limit.
    for (const LineBase* line : m_Lines)
        total = SaturatingAdd(total, line->Income());
    return total;
}

void LineStage::onFeverModeEnter()
{
    // The flag changes before the event, so a line enabled by a listener already reads the new
    // state.
    Channels().IsFeverMode = true;
    Channels().OnFeverModeEnter();
}

void LineStage::onFeverModeExit()
{
    Channels().IsFeverMode = false;
    Channels().OnFeverModeExit();
}

float LineStage::m_TimeScaleValue() const
{
    if (m_Design.Channels.IsFeverMode)
        return speeds().FeverModeSpeedScaler();
    // The fuller the meter, the further the pace moves from x to y: limits of 1 and 3 at a value
    // of 0.5 give 2.
    return Lerp(speeds().MinMaxSpeedScaler.x, speeds().MinMaxSpeedScaler.y, m_FeverController->Value());
}

void LineStage::startUpdateGlobalTime()
{
    // A second routine would move the same m_Time twice a frame, so the old one is stopped first.
    stopUpdateGlobalTime();
    m_TimeCoroutine = StartRoutine(updateGlobalTime());
}

void LineStage::stopUpdateGlobalTime()
{
    StopRoutine(std::exchange(m_TimeCoroutine, {}));
}

Routine LineStage::updateGlobalTime()
{
    m_Time = 0;
    for (;;) {
        // The scale stretches this frame's step and not m_Time, so a change of pace does not make
        // the lines jump: 0.02 seconds at a scale of 3 is a step of 0.06.
        Channels().OnTimeUpdate(advanceClock(m_Time, engine::Time::Delta() * m_TimeScaleValue()));
        co_await NextFrame();
    }
}

}  // namespace Project
