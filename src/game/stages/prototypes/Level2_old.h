#pragma once

#include "engine/base/Curve.h"
#include "engine/tween/Tween.h"
#include "game/hall/config/LineData.h"
#include "game/stages/Level.h"

namespace engine {
class VirtualCamera;
}

class BackgroundReSize;
class Circle;
class Gates;

/// A prototype, in no machine: circles that pay at gates, on a clock that tapping speeds up.
/// It is unfinished. It never sets its circles swinging, keeps its gates hidden, and reads a record but writes none.
class Level2_old final : public Level {
public:
    static constexpr std::string_view k_KEY = "Level2";

    /// The record under k_KEY.
    struct CirclesSavingSystem {
        CirclesSavingSystem() = default;
        /// Fills in the coins alone.
        explicit CirclesSavingSystem(const Level2_old& i_Level);

        int CircleCount = 0;
        int GatesCount = 0;
        int Coins = 0;
    };

    static inline engine::StaticEvent<> OnTapStarted;
    static inline engine::StaticEvent<> OnTapStoped;
    engine::Event<float> OnTimeUpdate;
    engine::Event<> OnGateAdded;
    engine::Event<engine::Vec2> OnCameraPositionChanged;
    engine::Event<> OnCameraSizeChanged;

    int m_InitialMoneyAmount = 10;
    engine::Ref<engine::SceneObject> m_CircleHolder;
    int m_CircleAmount = 0;  ///< The circle levels to generate.
    engine::Gradient m_Gradient;
    engine::Vec2 m_LenghtRange;  ///< Of the first level and of the last.
    engine::Vec2 m_SpeedRange;
    std::vector<Project::Level2Namespace::LineData> m_CircleData;
    engine::Ref<Gates> m_Gates;
    engine::Ref<BackgroundReSize> m_Background;
    engine::Ref<engine::VirtualCamera> m_VirtualCamera;

    float GlobalTime() const { return m_GlobalTime; }
    float IncomePerSecond() const;
    int CircleCount() const { return static_cast<int>(m_Circles.size()); }
    int CircleTypesAmount() const { return static_cast<int>(m_CircleData.size()); }
    int EnabledGatesCount() const { return m_EnabledGates; }
    /// The part of a turn between two gates, were all of them enabled.
    float SectionInTurns() const;

    bool CanAddCircle() const { return CircleCount() < CircleTypesAmount(); }
    bool CanAddGate() const;
    /// Does nothing once every level has its circle.
    void AddCircle();
    void AddGate();

    void generateCirclesData();

private:
    /// Seconds that one tap keeps the clock fast.
    static constexpr float m_WFS = 0.5f;

    void EnableHook() override;
    void DisableHook() override;

    void onLevelStarted();
    void onLevelCompleted();
    void onInputDown(engine::Vec2 i_Pointer);
    void onTapStarted();
    void onTapStoped();

    void reset();
    void load();
    void save() {}
    void changeTimeScale(float i_From, float i_To);
    engine::Routine stopTap();
    engine::Routine updateGlobalTime();

    engine::RoutineHandle m_StopTap;
    float m_GlobalTime = 0;
    float m_TimeScale = 1;
    engine::Tween m_TimeScaleTween;
    engine::RoutineHandle m_TimeUpdater;
    std::vector<engine::Ref<Circle>> m_Circles;
    int m_EnabledGates = 0;
};
