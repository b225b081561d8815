/*
 * Collects machines at validation and draws one among those unlocked at the time of the call.
 */
#include "game/hall/machines/ArcadeMachineManager.h"

#include "game/hall/RandomAmong.h"
#include "game/hall/machines/ArcadeMachine.h"
#include "game/hall/unlocks/UnlockItem.h"

void ArcadeMachineManager::ValidateHook()
{
    // A machine inactive now stays out of the list, even if activated later.
    m_Machines = Owner()->GetAllInChildren<ArcadeMachine>(engine::eSearch::ActiveOnly);
}

ArcadeMachine* ArcadeMachineManager::RandomMachine() const
{
    return hall::RandomAmong(m_Machines,
                             [](ArcadeMachine* i_Machine) { return i_Machine->UnlockItem()->IsUnlocked(); });
}
