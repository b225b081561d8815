#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/stages/lines/Line.h"

namespace Project {

/// A line whose tip is a circle in the line's colour.
template <class Stage>
class CircleLine : public LineOf<Stage> {
public:
    engine::Ref<engine::SpriteRenderer> m_Circle;

protected:
    engine::SceneObject& tip() const final { return *m_Circle->Owner(); }

    void updateVisuals() override
    {
        LineBase::updateVisuals();
        m_Circle->SetColor(this->Data().Color());
    }
};

/// Goes to and fro at even speed, and pays at each reversal.
template <class Stage>
class SwingingLine : public CircleLine<Stage> {
protected:
    /// From -1 at one end of the swing, where it starts, to 1 at the other.
    virtual void moveTo(float i_Reach) = 0;
    virtual void onReversed() { this->pay(); }

private:
    void onTimeUpdate(float i_Time) final
    {
        const float swings = this->Data().Speed() * i_Time;
        const bool isOutward = std::fmod(swings, 2.f) < 1;
        const float fraction = std::fmod(swings, 1.f);
        changeDirection(isOutward ? 1 : -1);
        moveTo((isOutward ? fraction : 1 - fraction) * 2 - 1);
    }

    void changeDirection(int i_NewDirection)
    {
        if (std::exchange(m_MoveDirection, i_NewDirection) == -i_NewDirection)
            onReversed();
    }

    int m_MoveDirection = 0;  ///< 0 until the first tick. It outlasts a stay in the pool.
};

/// A stick with a circle at its tip, swinging about its segment's pivot. Lower levels lie in front.
template <class Stage>
class PendulumLine final : public SwingingLine<Stage> {
public:
    engine::Ref<engine::SpriteRenderer> m_Base;
    engine::Ref<engine::SpriteRenderer> m_Line;  ///< Grows upwards from the pivot, and keeps its width.
    engine::Ref<engine::SortingGroup> m_SortingGroup;

private:
    void moveTo(float i_Reach) override { this->Owner()->SetLocalEuler({0, 0, i_Reach * this->Data().MaxAngle()}); }

    void updateVisuals() override
    {
        SwingingLine<Stage>::updateVisuals();
        const auto& data = this->Data();
        m_Base->SetColor(data.Color());
        m_Line->SetColor(data.Color());
        m_Line->SetSize({m_Line->Size().x, data.LineLength()});
        this->tip().SetLocalPosition(engine::c_UP * data.LineLength());
        m_SortingGroup->SetSortingOrder(-data.Level());
    }
};

}  // namespace Project
