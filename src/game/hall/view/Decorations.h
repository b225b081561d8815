#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

/// Marks an animated piece of furniture.
class UmbrellaHolder final : public engine::Component {
private:
    void ValidateHook() override { m_Animator = GetInChildren<engine::Animator>(); }

    engine::Ref<engine::Animator> m_Animator;
};

/// Marks a stack of T.
template <class T>
class Column : public engine::Component {};
