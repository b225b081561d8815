/*
 * Resets the fetch interval, and lets only the first completion raise the update event; the flag
 * is set beforehand, so a listener calling back in returns at once.
 */
#include "framework/core/storage/RemoteSettingsManager.h"

namespace MirvaneSDKSlim {

void RemoteSettingsManager::SetProductionMode()
{
    FirebaseRemoteConfig.FetchTimeSpanHours = FirebaseRemoteConfigBase::c_PRODUCTION_FETCH_HOURS;
}

void RemoteSettingsManager::onFirebaseRemotConfigUpdatedCompletion(bool i_IsUpdated)
{
    if (std::exchange(m_IsFirebaseRemoteCalled, true))
        return;
    CancelCall("onFirebaseRemotConfigUpdatedCompletionDelayed");
    OnFirebaseRemotConfigUpdated(i_IsUpdated);
}

}  // namespace MirvaneSDKSlim
