#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/pool/PoolType.h"
#include "game/hall/config/GlobalMapParameters.h"
#include "platform/device/Haptics.h"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace engine

// What all of the hall asks of the framework.
namespace hall {

const GlobalMapParameters& Tuning();

/// Lets the tween run on through a game reset. A reset belongs to a stage; the hall waits behind it and must not lose
/// the end of a play, a meal or a flight.
engine::Tween Lasting(const engine::Tween& i_Tween);

/// A pooled object at that place, under the hall's phase root: it is inactive while the player is in a machine.
engine::SceneObject* TakeFromPool(ePoolType i_Type, const engine::Vec3& i_Position);
void ReturnToPool(ePoolType i_Type, engine::SceneObject* i_Object);
/// False while the player is in a machine.
bool IsHallShown();

void PlayHaptic(platform::eHaptic i_Haptic);
/// Starts the source's clip, unless effects are muted.
void PlayUnlessMuted(engine::AudioSource* i_Source);
/// For a looping source that plays on while its work lasts: silent while effects are muted, playing again once they
/// are not.
void KeepInStepWithEffects(engine::AudioSource* i_Source);

}  // namespace hall
