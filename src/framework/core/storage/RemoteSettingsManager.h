#pragma once

#include "framework/core/Singleton.h"
#include "framework/core/storage/FirebaseRemoteConfig.h"

namespace MirvaneSDKSlim {

/// Holds the local settings store. No remote service feeds it.
class RemoteSettingsManager final : public Singleton<RemoteSettingsManager> {
public:
    /// Raised at most once in a run, with whether anything was updated.
    static inline engine::StaticEvent<bool> OnFirebaseRemotConfigUpdated;

    float FirebaseRemoteConfigTimeout = 3;
    bool IgnoreRemoteConfigInEditor = false;
    sdk::FirebaseRemoteConfig FirebaseRemoteConfig;

    void SetProductionMode();
    void SetTestMode() { FirebaseRemoteConfig.FetchTimeSpanHours = 0; }
    /// Deletes every stored key, those of other subsystems too.
    void ClearLorvex() { engine::Prefs::DeleteAll(); }

    void onFirebaseRemotConfigUpdatedCompletion(bool i_IsUpdated);
    void onFirebaseRemotConfigUpdatedCompletionDelayed() { onFirebaseRemotConfigUpdatedCompletion(false); }

private:
    void OnAwakeEvent() override { FirebaseRemoteConfig.Awake(); }

    bool m_IsFirebaseRemoteCalled = false;
};

}  // namespace MirvaneSDKSlim
