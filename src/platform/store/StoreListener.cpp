/*
 * Ties the wired callbacks to the store between EnableHook() and DisableHook(). They must be added
 * before StartHook() connects, or leftover deliveries could miss them.
 */
#include "platform/store/StoreListener.h"

#include "engine/scene/Services.h"

using engine::Services;

namespace platform {

void StoreListener::EnableHook()
{
    Store& store = Services::Get<Store>();
    store.OnDelivered.Add(m_OnPurchaseComplete);
    store.OnFailed.Add(m_OnPurchaseFailed);
}

void StoreListener::StartHook()
{
    Services::Get<Store>().Connect();
}

void StoreListener::DisableHook()
{
    Store& store = Services::Get<Store>();
    store.OnDelivered.Remove(m_OnPurchaseComplete);
    store.OnFailed.Remove(m_OnPurchaseFailed);
}

}  // namespace platform
