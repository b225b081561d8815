/*
 * Decides after a level whether an interstitial is due. Wins and losses each have a counter that
 * runs down from a remote setting, while the time-based type depends on the cooldown alone. An ad
 * that is due but cannot show yet stays pending and is tried again at the next counted level.
 * Requests go out through AdsManager, which applies its own gates.
 */
#include "services/monetisation/ads/InterstitialHandler.h"

#include "framework/core/storage/RemoteSettingsManager.h"
#include "framework/core/storage/StorageManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/monetisation/ads/AdsManager.h"

namespace MirvaneSDKSlim {

namespace {

using enum InterstitialHandler::eInterstitialType;

const FirebaseRemoteConfig& settings()
{
    return RemoteSettingsManager::Instance()->FirebaseRemoteConfig;
}

int levelsBetweenAds(InterstitialHandler::eInterstitialType i_Type)
{
    if (i_Type == on_win)
        return settings().InterstitialLevelCompleteCounter.Value();
    return i_Type == on_lose ? settings().InterstitialLevelFailedCounter.Value() : 0;
}

}  // namespace

void InterstitialHandler::TryShowInterstitial(eInterstitialType i_InterstitialType, bool i_WonLevel)
{
    if (!IsInterstitialRemotelyEnabled() || CurrentLevel() < InterstitialMinLevel())
        return;
    m_WonLevel = i_WonLevel;
    // Only wins and losses have a counter. A type that is neither one of these nor time-based does
    // nothing here.
    if (counterOf(i_InterstitialType))
        countLevel(i_InterstitialType);
    else if (i_InterstitialType == time_based && IsInterstitialCoolDownSatisfied())
        AdsManager::Instance()->ShowInterstitial(m_LevelFinishedPlacement());
}

std::string InterstitialHandler::m_LevelFinishedPlacement() const
{
    return engine::EnumName(m_WonLevel ? on_win : on_lose);
}

void InterstitialHandler::countLevel(eInterstitialType i_Type)
{
    // While an ad is pending, levels are not counted and the pending type is kept: an ad earned by
    // a win still goes out as a win, even if a loss triggers the retry.
    if (!m_IsInterstitialPendingToShow) {
        m_PendingInterstitialType = i_Type;
        if (!IsInterstitialRemoteCounterPositive(i_Type))
            return;
        DecreaseInterstitialCounter(i_Type);
        // With a setting of 3, a fresh counter goes 2, 1, 0, and the ad falls due on the third
        // level.
        if (GetInterstitialCounter(i_Type) != 0)
            return;
        // Waiting for an ad to load leaves the counter at 0, which grants one more level without an ad afterwards.
        if (!IsInterstitialCoolDownSatisfied() || canShowNow())
            SetInterstitialCounter(i_Type, c_REFILL);
    }
    // Cleared before the ad is requested, so the next level starts counting again whatever becomes
    // of the request.
    m_IsInterstitialPendingToShow = !canShowNow();
    if (!m_IsInterstitialPendingToShow)
        show(m_PendingInterstitialType);
}

bool InterstitialHandler::canShowNow()
{
    return IsInterstitialCoolDownSatisfied() && AdsManager::Instance()->IsInterstitialLoaded();
}

void InterstitialHandler::show(eInterstitialType i_Type) const
{
    AdsManager::Instance()->ShowInterstitial(engine::EnumName(i_Type));
}

int* InterstitialHandler::counterOf(eInterstitialType i_Type)
{
    if (i_Type == on_win)
        return &m_InterstitialLevelCompleteCounter;
    return i_Type == on_lose ? &m_InterstitialLevelFailedCounter : nullptr;
}

int InterstitialHandler::GetInterstitialCounter(eInterstitialType i_Type)
{
    int* counter = counterOf(i_Type);
    // A negative counter stands for one not yet filled. Filling it on reading means that a changed
    // setting takes effect at the next refill, not in the middle of a count.
    if (counter && *counter < 0)
        *counter = levelsBetweenAds(i_Type);
    return counter ? *counter : 0;
}

void InterstitialHandler::SetInterstitialCounter(eInterstitialType i_Type, int i_Value)
{
    if (int* counter = counterOf(i_Type))
        *counter = i_Value;
}

void InterstitialHandler::DecreaseInterstitialCounter(eInterstitialType i_Type)
{
    SetInterstitialCounter(i_Type, GetInterstitialCounter(i_Type) - 1);
}

bool InterstitialHandler::IsInterstitialRemoteCounterPositive(eInterstitialType i_Type)
{
    // A setting of 0 or less turns off counted ads for that outcome.
    return levelsBetweenAds(i_Type) > 0;
}

int InterstitialHandler::CurrentLevel()
{
    return AnalyticsManager::Instance()->CurrentLevel();
}

bool InterstitialHandler::IsInterstitialRemotelyEnabled()
{
    return settings().IsInterstitialEnabled.Value();
}

int InterstitialHandler::InterstitialMinLevel()
{
    return settings().InterstitialMinLevel.Value();
}

int InterstitialHandler::InterstitialCoolDown()
{
    return settings().InterstitialCoolDown.Value();
}

int InterstitialHandler::InterstitialCoolDownCounter()
{
    // AdsManagerBase restarts this stored value after an interstitial is shown or a rewarded video
    // is earned.
    return StorageManager::Instance()->InterstitialCoolDownCounter;
}

}  // namespace MirvaneSDKSlim
