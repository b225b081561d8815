/*
 * Each enabling schedules a return to the pool; disabling cancels that call and tries the return
 * at once.
 */
#include "framework/core/pool/AutoReturnPoolElement.h"

#include "framework/core/pool/PoolManager.h"

namespace {

constexpr std::string_view k_Return = "queueDelayed";

}

void AutoReturnPoolElement::EnableHook()
{
    m_IsReturn = false;
    CallLater(k_Return, m_Delay, &AutoReturnPoolElement::queueDelayed);
}

void AutoReturnPoolElement::DisableHook()
{
    // Left pending, the call would cut the object's next use short.
    CancelCall(k_Return);
    queueDelayed();
}

void AutoReturnPoolElement::queueDelayed()
{
    if (m_IsReturn || !Owner()->IsActive())
        return;
    // Set before Queue, which deactivates the owner and can so lead back here through the disable
    // hook.
    m_IsReturn = true;
    sdk::PoolManager::Instance()->Queue(m_PoolType, Owner());
}
