/*
 * Schedules a short look through a virtual camera.
 */
#include "game/hall/view/Glance.h"

#include "engine/animation/VirtualCamera.h"
#include "game/hall/HallServices.h"

namespace hall {
namespace {

constexpr float c_BREATH = 0.5f;
constexpr float c_LOOK = 2;

}  // namespace

void Glance(engine::VirtualCamera* i_Camera)
{
    Lasting(tween::DelayedCall(i_Camera, c_BREATH, [i_Camera] { i_Camera->SetEnabled(true); }));
    // Both delays count from now: the camera goes on at 0.5 and off at 2.5.
    Lasting(tween::DelayedCall(i_Camera, c_BREATH + c_LOOK, [i_Camera] { i_Camera->SetEnabled(false); }));
}

}  // namespace hall
