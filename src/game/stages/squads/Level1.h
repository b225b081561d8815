#pragma once

#include "game/stages/Level.h"
#include "game/stages/squads/LinesSO.h"
#include "game/stages/squads/Squad.h"

class CameraSwitcher;
class FeverController;

/// The squads stage: fans of swinging lines, which are bought one by one. It keeps its state in a record of its own,
/// from which it is rebuilt each time it is enabled.
class Level1 final : public Level {
public:
    static constexpr std::string_view k_Name = "Level 01";  ///< Of its object; the prices find it by this.
    static constexpr std::string_view k_Screen = "Screen_Level1";
    static constexpr float c_BONUS_PER_INCOME_LEVEL = 0.1f;

    static inline engine::StaticEvent<> OnFeverModeEnter;
    static inline engine::StaticEvent<> OnFeverModeExit;
    /// Once a frame, with the stage's clock.
    engine::Event<float> OnTimeUpdate;
    /// Nothing raises these two: the camera follows the squad count through its switcher.
    engine::Event<engine::Vec2> OnCameraPositionChanged;
    engine::Event<> OnCameraSizeChanged;

    float m_StartingDistance = 0.7f;  ///< The length of a line of level 0.
    float m_DistanceBetween = 0.3f;   ///< What each level adds.
    LinesSO m_LinesData;
    engine::Ref<FeverController> m_FeverController;
    engine::Ref<CameraSwitcher> m_CameraSwitcher;

    static bool IsFeverMode() { return s_IsFeverMode; }
    float GlobalTime() const { return m_GlobalTime; }
    /// It stops when the stage is completed, and runs again when the stage is enabled.
    bool IsClockRunning() const { return m_TimeUpdater.IsRunning(); }
    float StartingDistance() const { return m_StartingDistance; }
    float DistanceBetween() const { return m_DistanceBetween; }
    float LineLength(int i_Level) const { return m_StartingDistance + m_DistanceBetween * static_cast<float>(i_Level); }

    int LineTypeCount() const { return static_cast<int>(m_LinesData.LinesList.size()); }
    /// A level out of range gives the nearest.
    const LineArcSO* GetLineType(int i_level) const;
    std::vector<const LineArcSO*> GetLineTypes(const std::vector<int>& i_levels) const;
    std::vector<const LineArcSO*> GetAllLineTypes() const;

    /// All of them; the first `SquadCount` are in use.
    const std::vector<engine::Ref<Squad>>& Squads() const { return m_Squads; }
    int SquadCount() const { return m_SquadCount; }
    int GetTotalLineCount() const;
    int LineCount() const { return GetTotalLineCount(); }
    int Progression() const override { return GetTotalLineCount(); }
    int IncomeLevel() const { return m_IncomeLevel; }
    /// An estimate for the HUD, which holds for five coins a level, seven levels and one swing a second.
    int IncomePerSecond() const;

    bool CanAddLine() const { return squadWithRoom() != nullptr; }
    bool CanAddSquad() const;
    bool CanAddSomething() const { return CanAddLine() || CanAddSquad(); }
    bool IsFull() const { return !CanAddSomething(); }

    // These two save at once, so that what was bought is stored together with its payment.
    /// A line where there is room, or else the next squad, empty.
    void AddLineOrQuad();
    void IncreaseIncome();

private:
    void EnableHook() override;
    void DisableHook() override;

    void onLevelLoaded();
    void onLevelStarted();
    void onLevelCompleted();
    void onFeverModeEnter();
    void onFeverModeExit();
    void onIncome() { OnIncome(); }

    bool TryLoadGame();
    void restartGameState();
    Squad* squadWithRoom() const;
    void addSquad();
    void refreshSquads();
    void moveCameraOffSet();

    float m_TimeScaleValue() const;
    void startUpdateGlobalTime();
    void stopUpdateGlobalTime();
    engine::Routine updateGlobalTime();

    void Save() { SaveSquadsLevel::Save(*this); }
    static bool FileExists() { return SaveSquadsLevel::Exists(); }
    static void DeleteFile() { SaveSquadsLevel::DeleteSaveFile(); }

    static inline engine::PerRun<bool> s_IsFeverMode{false};

    std::vector<engine::Ref<Squad>> m_Squads;
    int m_SquadCount = 0;
    int m_IncomeLevel = 0;
    float m_GlobalTime = 0;
    engine::RoutineHandle m_TimeUpdater;
};
