/*
 * Thin access to the framework's singletons, so that hall code need not know them. Each call looks
 * its manager up anew and keeps no state here.
 */
#include "game/hall/HallServices.h"

#include "framework/core/Managers.h"
#include "framework/core/VantaIDs.h"
#include "framework/core/pool/PoolManager.h"
#include "framework/core/sound/HapticManager.h"
#include "framework/core/sound/SoundManager.h"
#include "game/hall/config/GameConfig.h"
#include "game/hall/phases/GamePhaseController.h"

using namespace engine;

namespace hall {

const GlobalMapParameters& Tuning()
{
    // A reference into the configuration, not a copy: ArcFlight keeps pointers to the curves in
    // it.
    return GameConfig::Instance()->GamePlay.GlobalMap;
}

Tween Lasting(const Tween& i_Tween)
{
    // The id is what marks the tween as one to spare.
    return i_Tween.Id(sdk::VantaIDsBase::NoKillOnReset);
}

SceneObject* TakeFromPool(ePoolType i_Type, const Vec3& i_Position)
{
    SceneObject* root = GamePhaseController::Instance()->GlobalMapPhaseRoot();
    return sdk::PoolManager::Instance()->Dequeue(i_Type, i_Position, {}, c_ONE, root);
}

bool IsHallShown()
{
    return GamePhaseController::Instance()->GlobalMapPhaseRoot()->IsActive();
}

void ReturnToPool(ePoolType i_Type, SceneObject* i_Object)
{
    sdk::PoolManager::Instance()->Queue(i_Type, i_Object);
}

void PlayHaptic(platform::eHaptic i_Haptic)
{
    sdk::Managers::Instance()->HapticManager->Haptic(i_Haptic);
}

void PlayUnlessMuted(AudioSource* i_Source)
{
    // A clip skipped while muted is not made up for later.
    if (!sdk::SoundManager::Instance()->IsSFXMuted())
        i_Source->Play();
}

// Meant to be called repeatedly while the work lasts. The source is started only when it is not
// playing, so a running loop is not started over.
void KeepInStepWithEffects(AudioSource* i_Source)
{
    if (sdk::SoundManager::Instance()->IsSFXMuted())
        i_Source->Stop();
    else if (!i_Source->IsPlaying())
        i_Source->Play();
}

}  // namespace hall
