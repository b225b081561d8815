#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/hall/config/StageParameters.h"
#include "game/stages/lines/LineDesign.h"

namespace engine {
class TrailRenderer;
}

namespace Project {

/// A pooled object that moves on its stage's clock, pays the stage's coin, and trails light during a fever.
class LineBase : public engine::Component {
public:
    engine::Ref<engine::TrailRenderer> m_TrailRenderer;
    float m_TrailTime = 0;  ///< Seconds, in fever.
    float m_TrailStartAlpha = 0;
    float m_TrailEndAlpha = 0;

    virtual const LineDataBase& Data() const = 0;
    /// What one payment is worth now.
    virtual int Income() const = 0;
    /// Where its links end, in the world.
    engine::Vec3 CirclePosition() const { return tip().Position(); }

protected:
    explicit LineBase(const LineDesign& i_Design) : m_Design(i_Design) {}

    void CreateHook() override { m_InitialScale = tip().LocalScale(); }

    /// The part that travels, and is punched at a payment.
    virtual engine::SceneObject& tip() const = 0;
    virtual void onTimeUpdate(float i_Time) = 0;
    virtual void updateVisuals();

    int incomeUnder(const LineTableBase& i_Table, const StageMultipliers& i_Multipliers) const;
    /// Sounds and punches in every state of the game, but credits only while the level is played.
    void pay(engine::Vec3 i_MessageOffset = engine::c_ZERO);

private:
    void EnableHook() final;
    void DisableHook() final;

    void onFeverModeEnter() { isSpeedMode(true); }
    void onFeverModeExit() { isSpeedMode(false); }
    void isSpeedMode(bool i_IsSpeedMode);

    const LineDesign& m_Design;
    engine::Vec3 m_InitialScale;
    engine::Tween m_TrailTween;
};

/// A line of one design, with that design's record.
template <class OwnStage>
class LineOf : public LineBase {
public:
    using Stage = OwnStage;
    using LineData = typename decltype(Stage::m_Parameters().Data.Data)::value_type;

    static constexpr auto& OnIncome = Stage::OnLineIncome;

    LineOf() : LineBase(Stage::c_DESIGN) {}

    const LineData& Data() const final { return m_Data; }
    int Income() const final { return incomeUnder(Stage::m_Parameters().Data, Stage::m_Parameters().Misc); }

    void Initialize(const LineData& i_LineData)
    {
        m_Data = i_LineData;
        updateVisuals();
    }

private:
    LineData m_Data;
};

}  // namespace Project
