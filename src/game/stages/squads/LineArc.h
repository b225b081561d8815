#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

class Squad;
struct LineArcSO;

/// A pooled bar that swings through a quarter circle on the squads stage's clock, and pays at each turn.
class LineArc final : public engine::Component {
public:
    static constexpr float c_MAX_ANGLE = 45;
    static constexpr float c_TRAIL_INSET = 0.1f;  ///< From the bar's tip.

    /// Raised at each paid turn of any line.
    static inline engine::StaticEvent<> OnIncome;

    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;  ///< The bar; its height is the line's length.
    engine::Ref<engine::TrailRenderer> m_TrailRenderer;
    float m_TrailTime = 0.3f;  ///< Seconds of trail in fever.

    /// The line joins the swing where the stage's clock has it. The level must outlive it.
    void Initialize(Squad* i_ParentObject, const LineArcSO* i_LineType, float i_lenght, int i_Order);
    /// Call before it goes back to the pool.
    void OnQueue();

    /// Null while it is pooled.
    const LineArcSO* LineType() const { return m_LineType; }
    /// Its place among its squad's lines of the same level, each of which swings behind the one before.
    int Order() const { return m_Order; }

private:
    void EnableHook() override;
    void DisableHook() override;

    float phaseAt(float i_GlobalTime) const;
    void startMovement(float i_GlobalTime);
    void stopMovement();
    void onTimeUpdate(float i_newTime);
    void changeDirection(int i_NewDirection);
    int payment() const;
    engine::Vec3 messagePosition() const;
    void updateZAngle();
    void SetZAngle(float i_Z);

    void isFeverMode(bool i_IsSpeedMode);
    void onFeverModeEnter() { isFeverMode(true); }
    void onFeverModeExit() { isFeverMode(false); }

    engine::Ref<Squad> m_ParentSquad;
    const LineArcSO* m_LineType = nullptr;
    int m_Order = 0;
    float m_LocalTime = 0;  ///< 0 at the left end of the swing, 1 at the right.
    float m_Relation = 0;   ///< The phase at which it began to move.
    int m_Direction = 0;
    engine::Tween m_TrailTween;
    engine::Vec3 m_NewRotation = engine::c_ZERO;
};
