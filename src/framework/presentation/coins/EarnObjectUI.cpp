/*
 * Starts the flight of an earned object and, for a coin, pays it out on arrival. The shorter
 * Animate overloads fill in the default settings or the spawn mode and end in the last one.
 */
#include "framework/presentation/coins/EarnObjectUI.h"

#include "framework/core/pool/PoolManager.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"

namespace MirvaneSDKSlim {

using namespace engine;

namespace {

const EarnObjectUIAnimData& defaultSettings()
{
    return *GameConfig::Instance()->HUD.EarnObject.DefaultEarnObjectUIAnimData();
}

}  // namespace

void EarnObjectUI::Animate(Place i_Start, Place i_Target, Callback i_OnLanded)
{
    Animate(i_Start, i_Target, defaultSettings(), std::move(i_OnLanded));
}

void EarnObjectUI::Animate(Place i_Start, Place i_Target, const EarnObjectUIAnimData& i_Settings, Callback i_OnLanded)
{
    Animate(i_Start, i_Target, i_Settings.SpawnMode, i_Settings, std::move(i_OnLanded));
}

void EarnObjectUI::Animate(Place i_Start, Place i_Target, eEarnObjectSpawnMode i_Mode, Callback i_OnLanded)
{
    Animate(i_Start, i_Target, i_Mode, defaultSettings(), std::move(i_OnLanded));
}

void EarnObjectUI::Animate(Place i_Start, Place i_Target, eEarnObjectSpawnMode i_Mode,
                           const EarnObjectUIAnimData& i_Settings, Callback i_OnLanded)
{
    // Stored before the flight starts, so that it is in place however soon the flight ends.
    m_MoveCompleteCallback = std::move(i_OnLanded);
    Cover(i_Start);
    Owner()->SetLocalScale(i_Start.Owner()->LocalScale());
    if (i_Mode == eEarnObjectSpawnMode::Burst)
        FlyBurst(i_Target, i_Settings.BurstMode);
    else
        FlyLinear(i_Target, i_Settings.LinearMode);
}

void EarnCoinUI::Credit(int i_Coins)
{
    StorageManager* storage = StorageManager::Instance();
    // Stops at the limit instead of wrapping: an int balance of 2147483640 plus 10 becomes
    // 2147483647, not a negative number.
    storage->SetCoinsAmount(SaturatingAdd(storage->CoinsAmount(), i_Coins));
}

void EarnCoinUI::OnAnimComplete()
{
    // Credits before the coin returns to the pool, where its next user may set another cost. The
    // base comes last, so its completion work finds the coins already in storage.
    Credit(m_CoinCost);
    PoolManager::Instance()->Queue(ePoolType::CoinUI, Owner());
    EarnObjectUI::OnAnimComplete();
}

}  // namespace MirvaneSDKSlim
