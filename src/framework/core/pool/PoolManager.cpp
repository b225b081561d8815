/*
 * Ties the base pool's reset to the level switch as well, for as long as this component is
 * enabled.
 */
#include "framework/core/pool/PoolManager.h"

#include "game/stages/LevelManager.h"

namespace MirvaneSDKSlim {

void PoolManager::EnableHook()
{
    PoolManagerBase::EnableHook();
    LevelManager::OnLevelSwitched.Add(this, &PoolManager::onLevelSwitched);
}

void PoolManager::DisableHook()
{
    PoolManagerBase::DisableHook();
    LevelManager::OnLevelSwitched.Remove(this, &PoolManager::onLevelSwitched);
}

}  // namespace MirvaneSDKSlim
