/*
 * Gathers the managers below one object into typed references, passes simulated level results on
 * as shortcuts, and silences the log on waking. Reset can run repeatedly, since it touches only
 * the references that are still empty.
 */
#include "framework/core/Managers.h"

#include "engine/base/Log.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/sound/HapticManager.h"
#include "framework/core/startup/SplashScreenManager.h"
#include "framework/core/storage/RemoteSettingsManager.h"
#include "framework/core/storage/StorageManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/monetisation/ads/AdsManager.h"
#include "services/monetisation/purchases/iAPManager.h"
#include "services/monetisation/rate_us/InteractionManager.h"
#include "tools/debug/shortcuts/ShortcutsManager.h"

namespace MirvaneSDKSlim {

void ManagersBase::Reset()
{
    // T comes from each reference's own type, and one that is already set keeps its object.
    const auto fill = [this]<class T>(engine::Ref<T>& io_Manager) {
        if (!io_Manager)
            io_Manager = GetInChildren<T>();
    };
    fill(SplashScreen);
    fill(Ads);
    fill(Analytics);
    fill(RemoteSettings);
    fill(Storage);
    fill(GameManager);
    fill(iAPManager);
    fill(HapticManager);
    fill(InteractionManager);
}

void ManagersBase::SimulateLevelCompleted()
{
    // Nothing is checked here, so the limit to debug mode rests with ShortcutsManager.
    ShortcutsManager::Instance()->TriggerShortcut(ShortcutsActions::LevelComplete);
}

void ManagersBase::SimulateLevelFailedWithRevive()
{
    ShortcutsManager::Instance()->TriggerShortcut(ShortcutsActions::LevelFailedWithRevive);
}

void ManagersBase::SimulateLevelFailed()
{
    ShortcutsManager::Instance()->TriggerShortcut(ShortcutsActions::LevelFailed);
}

void ManagersBase::OnAwakeEvent()
{
    // Claim calls this only for the instance that takes the role, so a duplicate does not reach
    // it.
    engine::Log::SetEnabled(false);
}

}  // namespace MirvaneSDKSlim
