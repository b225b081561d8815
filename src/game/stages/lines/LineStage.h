#pragma once

#include "game/hall/config/StageParameters.h"
#include "game/stages/Level.h"
#include "game/stages/lines/LineDesign.h"

class CameraSwitcher;
class FeverController;

namespace Project {

class SegmentBase;

/// Runs a stage of four segments: rebuilds its lines from storage whenever it is enabled, adds the bought ones, and
/// keeps the clock that moves them.
class LineStage : public Level {
public:
    static constexpr int c_SEGMENT_COUNT = 4;

    engine::Ref<FeverController> m_FeverController;
    int m_InitialMoneyAmount = 10;  ///< Not read: a stage's first line is free.

    /// The lines stored for the current machine.
    static int LineAmount();
    int Progression() const final { return LineAmount(); }
    void OnLevelStarted() final;

    LineChannels& Channels() { return m_Design.Channels; }
    /// The lines that fill one segment.
    virtual int LineLevelCount() const = 0;
    const std::vector<engine::Ref<SegmentBase>>& Segments() const { return m_Segments; }
    /// In the order spawned.
    const std::vector<engine::Ref<LineBase>>& Lines() const { return m_Lines; }
    /// Seconds since the last rebuild, sped up by the fever meter.
    float Time() const { return m_Time; }
    /// Only a design with a wrapped clock has one.
    float GlobalTime() const { return 0; }

protected:
    explicit LineStage(const LineDesign& i_Design) : m_Design(i_Design) {}

    virtual void onLevelLoaded();
    /// Answers what the tick carries.
    virtual float advanceClock(float& io_Time, float i_Seconds) { return io_Time += i_Seconds; }
    void stopUpdateGlobalTime();

private:
    void ValidateHook() final;
    void EnableHook() final;
    void DisableHook() final;

    virtual const StageSpeed& speeds() const = 0;

    int m_LineAmount() const { return static_cast<int>(m_Lines.size()); }
    int m_TotalIncome() const;
    float m_TimeScaleValue() const;
    int capacity() const { return c_SEGMENT_COUNT * LineLevelCount(); }

    void addLineClicked();
    void incomeClicked();
    void onLevelCompleted();
    void onFeverModeEnter();
    void onFeverModeExit();
    void onIncome() { OnIncome(); }

    void spawnLine(bool i_IsAnnounced);
    void announceIncome() { m_Design.Channels.OnTotalIncomeChanged(m_TotalIncome()); }
    /// Each purchase is stored as it is made, which leaves nothing to do here.
    void save() {}
    void startUpdateGlobalTime();
    engine::Routine updateGlobalTime();

    const LineDesign& m_Design;
    std::vector<engine::Ref<SegmentBase>> m_Segments;
    std::vector<engine::Ref<LineBase>> m_Lines;
    engine::Ref<CameraSwitcher> m_CameraSwitcher;
    engine::RoutineHandle m_TimeCoroutine;
    float m_Time = 0;
    int m_SegmentCount = 0;  ///< The camera's view, from 0.
};

/// The class-wide side of a design. `Stage` gives its `c_DESIGN`, and its tuning group as `m_Parameters()`.
template <class Stage>
class LineStageOf : public LineStage {
protected:
    static inline LineChannels s_Channels;

public:
    static constexpr auto& OnFeverModeEnter = s_Channels.OnFeverModeEnter;
    static constexpr auto& OnFeverModeExit = s_Channels.OnFeverModeExit;
    static constexpr auto& OnLineAdded = s_Channels.OnLineAdded;
    static constexpr auto& OnLineAddedHolder = s_Channels.OnLineAddedHolder;
    /// Carries the worth of one payment of every line.
    static constexpr auto& OnTotalIncomeChanged = s_Channels.OnTotalIncomeChanged;
    /// Once a frame.
    static constexpr auto& OnTimeUpdate = s_Channels.OnTimeUpdate;
    /// One of the stage's lines has paid.
    static constexpr auto& OnLineIncome = s_Channels.OnIncome;
    /// Never raised: listen to the fever.
    static inline engine::StaticEvent<bool> OnSpeedMode;

    LineStageOf() : LineStage(Stage::c_DESIGN) {}

    static bool IsFeverMode() { return s_Channels.IsFeverMode; }
    static int LineMaxAmount() { return c_SEGMENT_COUNT * levelCount(); }
    static bool IsFull() { return LineAmount() >= LineMaxAmount(); }

    int LineLevelCount() const final { return levelCount(); }

private:
    static int levelCount() { return static_cast<int>(Stage::m_Parameters().Data.Data.size()); }
    const StageSpeed& speeds() const final { return Stage::m_Parameters().Misc; }
};

}  // namespace Project
