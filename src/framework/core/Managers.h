#pragma once

#include "framework/core/Singleton.h"

namespace MirvaneSDKSlim {

class AdsManager;
class AnalyticsManager;
class GameManager;
class HapticManager;
class iAPManager;
class InteractionManager;
class Managers;
class RemoteSettingsManager;
class SplashScreenManager;
class StorageManager;

/// The object that the managers hang under. Its references give the same objects as their own `Instance`.
class ManagersBase : public Singleton<Managers> {
public:
    bool IsHapticEnabled = false;
    engine::Ref<SplashScreenManager> SplashScreen;
    engine::Ref<AdsManager> Ads;
    engine::Ref<AnalyticsManager> Analytics;
    engine::Ref<RemoteSettingsManager> RemoteSettings;
    engine::Ref<StorageManager> Storage;
    engine::Ref<sdk::GameManager> GameManager;
    engine::Ref<sdk::iAPManager> iAPManager;
    engine::Ref<sdk::HapticManager> HapticManager;
    engine::Ref<sdk::InteractionManager> InteractionManager;

    /// Fills each empty reference with the first component of its type on this object or below it.
    virtual void Reset();

    /// These act in debug mode only.
    void SimulateLevelCompleted();
    void SimulateLevelFailedWithRevive();
    void SimulateLevelFailed();

protected:
    void ValidateHook() override { Reset(); }
    /// Switches the log's output off for the run.
    void OnAwakeEvent() override;
};

class Managers final : public ManagersBase {};

}  // namespace MirvaneSDKSlim
