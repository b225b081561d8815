/*
 * Keeps a gate and its label in line with the number of unlocked items.
 */
#include "game/hall/unlocks/UnlockArea.h"

#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "game/hall/unlocks/UnlockItem.h"
#include "game/hall/unlocks/UnlockManager.h"

void UnlockArea::EnableHook()
{
    UnlockItem::OnUnlocked.Add(this, &UnlockArea::onUnlock);
    onUnlock();
}

void UnlockArea::DisableHook()
{
    UnlockItem::OnUnlocked.Remove(this, &UnlockArea::onUnlock);
}

void UnlockArea::onUnlock()
{
    // With a target of 3, two unlocks show "UNLOCK 2/3", and the third takes the gate away.
    const int unlocked = UnlockManager::UnlockedAmount();
    m_Root->SetActive(unlocked < m_TargetUnlockAmount);
    m_Unlock->SetText(engine::Format("UNLOCK {0}/{1}", unlocked, m_TargetUnlockAmount));
}
