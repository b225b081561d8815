#pragma once

#include "engine/physics/ContactHooks.h"
#include "game/stages/lines/LineStage.h"
#include "game/stages/lines/Segment.h"

namespace engine {
class SortingGroup;
class SpriteRenderer;
}  // namespace engine

class SplinePath;
class SplinePositioner;

/// Logos that bounce round four boxes. Its tick carries the fraction of the period that has passed.
class Level3 final : public Project::LineStageOf<Level3> {
public:
    static const Project::LineDesign c_DESIGN;
    static const Level3Parameters& m_Parameters();

    /// The stored lines have been spawned.
    static inline engine::StaticEvent<> OnInit;

    /// Seconds into the period.
    static float GlobalTime() { return s_GlobalTime; }

private:
    void onLevelLoaded() override;
    float advanceClock(float& io_Time, float i_Seconds) override;

    static inline engine::PerRun<float> s_GlobalTime;
};

namespace Project::Level3Namespace {

/// A logo that runs its loop once a period, and pays whenever it enters a trigger. Higher levels lie in front.
class Line final : public LineOf<Level3>, public engine::TriggerHooks2D {
public:
    engine::Ref<engine::SpriteRenderer> m_Base;
    engine::Ref<engine::SpriteRenderer> m_DVD;
    engine::Ref<engine::SpriteRenderer> m_Glow;
    engine::Ref<SplinePositioner> m_SplinePositioner;
    engine::Ref<engine::SortingGroup> m_SortingGroup;
    float m_GlowAlpha = 0;

    using LineOf::Initialize;
    void Initialize(const LineData& i_LineData, SplinePath* i_Spline, float i_StartDistance);

private:
    void TriggerEnterHook(engine::Collider2D& /*i_Other*/) override { performIncome(); }

    engine::SceneObject& tip() const override { return *Owner(); }
    void onTimeUpdate(float i_Time) override;
    void updateVisuals() override;
    void performIncome();

    engine::Ref<SplinePath> m_Spline;
};

/// The splines below it are the loops of its levels, in order.
class Segment final : public SegmentOf<Line> {
    void ValidateHook() override;
    void spawnLine(Line& io_Line, const LineData& i_Data) override;

    std::vector<engine::Ref<SplinePath>> m_Splines;
};

}  // namespace Project::Level3Namespace
