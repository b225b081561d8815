/*
 * Connects the level flow to the menu screens, and starts analytics and ad mediation once the
 * consent flow has ended. Each override calls its base version first, so the state is set and the
 * level events have gone out before a screen opens or closes.
 */
#include "framework/core/flow/GameManager.h"

#include "engine/scene/Services.h"
#include "framework/core/screens/MenuManager.h"
#include "framework/core/startup/UserConsentManager.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"
#include "platform/ads/AdMediation.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/monetisation/ads/AdsManager.h"

namespace MirvaneSDKSlim {
namespace {

constexpr std::string_view k_GameScreen = "Screen_Game";
constexpr std::string_view k_ReviveScreen = "Screen_LevelFailedwithRevive";

}  // namespace

void GameManager::OnAwakeEvent()
{
    GameManagerBase::OnAwakeEvent();
    // Play begins at the high-score level, whichever level was current before.
    StorageManager::Instance()->SetCurrentLevel(StorageManager::Instance()->HighScoreLevel());
    UCM::UserConsentManager::Instance()->StartFlow({this, &GameManager::onConsentFlowFinished});
}

void GameManager::onConsentFlowFinished()
{
    auto& mediation = engine::Services::Get<platform::AdMediation>();
    // The consent flags go to the mediation before InitMediation runs, so it starts with the
    // player's answer in place.
    mediation.SetUserConsent(UCM::UserConsentManager::Instance()->GdprConsent());
    mediation.SetDoNotSell(false);
    AnalyticsManager::Instance()->Initialize();
    AdsManager::Instance()->InitMediation();
}

void GameManager::LevelStarted()
{
    GameManagerBase::LevelStarted();
    // A failed level leaves this screen open, so a new start may find it there already.
    if (!MenuManager::Instance()->IsScreenOpened(k_GameScreen))
        MenuManager::Instance()->OpenMenuScreen(k_GameScreen);
}

void GameManager::LevelCompleted()
{
    GameManagerBase::LevelCompleted();
    MenuManager::Instance()->CloseMenuScreen(k_GameScreen);
    MenuManager::Instance()->OpenMenuScreen("Screen_LevelCompleted");
}

void GameManager::LevelFailed()
{
    GameManagerBase::LevelFailed();
    MenuManager::Instance()->OpenMenuScreen(k_ReviveScreen);
}

void GameManager::LevelFailedNoContinue()
{
    GameManagerBase::LevelFailedNoContinue();
    // With the setting off and the revive screen open, a refused revive skips the failure screen
    // and reloads the level through ResetGame. A failure that offered no revive finds that screen
    // closed and does open Screen_LevelFailed.
    if (GameConfig::Instance()->Menus.OpenLevelFailedScreenAfterReviveScreen ||
        !MenuManager::Instance()->IsScreenOpened(k_ReviveScreen))
        MenuManager::Instance()->OpenMenuScreen("Screen_LevelFailed");
    else
        ResetGame();
}

}  // namespace MirvaneSDKSlim
