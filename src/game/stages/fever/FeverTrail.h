#pragma once

#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"

/// Grows a line's trail to its fever length as a fever starts, and shrinks it away as it ends. Either starts from the
/// other end, not from what the trail shows.
inline void TweenFeverTrail(engine::Tween& io_Tween, const engine::Object* i_Owner, engine::TrailRenderer* i_Trail,
                            float i_FeverSeconds, bool i_IsFever)
{
    constexpr float c_CHANGE_SECONDS = 0.6f;
    io_Tween.Kill();
    io_Tween = engine::tween::Value(i_Owner, i_IsFever ? 0 : i_FeverSeconds, i_IsFever ? i_FeverSeconds : 0,
                                    c_CHANGE_SECONDS, {i_Trail, &engine::TrailRenderer::SetTime});
}
