#include "framework/core/storage/StorageManagerBase.h"

#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"
#include "framework/core/flow/LevelData.h"
#include "game/hall/config/GameConfig.h"
#include "platform/device/AddressOpener.h"
#include "platform/device/DeviceIdentifier.h"

using namespace engine;

namespace MirvaneSDKSlim {
namespace {

constexpr int c_UNLISTED_CURRENCY = -1;

std::string onItsWayKey(eCollectableType i_Type)
{
    return std::string(EnumName(i_Type)) + "OnItsWay";
}

/// A version 4 GUID: all random but for the digits of its version and variant.
std::string newGuid()
{
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    constexpr std::string_view c_DIGITS = "0123456789abcdef", c_VARIANTS = "89ab";
    for (char& digit : guid)
        if (digit == 'x' || digit == 'y')
            digit = Random::Game().Pick(digit == 'x' ? c_DIGITS : c_VARIANTS);
    return guid;
}

}  // namespace

void StorageManagerBase::OnAwakeEvent()
{
    GameLaunchCount.Increment();
    if (InstallationID().empty())
        InstallationID.Set(newGuid());
    bringCollectablesIntoRange();
    creditCollectablesOnTheirWay();
}

/// A damaged save may hold a negative amount, from which nothing could be paid for as long as anyone plays.
void StorageManagerBase::bringCollectablesIntoRange()
{
    for (const auto& [type, currency] : GameConfig::Instance()->HUD.CollectableData)
        if (GetCollectable(type) < 0)
            Prefs::SetInt(EnumName(type), 0);
}

void StorageManagerBase::FrameHook()
{
    if (InterstitialCoolDownCounter <= 0)
        return;
    m_Timer += Time::UnscaledDelta();
    if (m_Timer > 1) {
        m_Timer = 0;
        --InterstitialCoolDownCounter;
    }
}

int StorageManagerBase::GetCollectable(eCollectableType i_CollectableType) const
{
    const auto& currencies = GameConfig::Instance()->HUD.CollectableData;
    const auto currency = currencies.find(i_CollectableType);
    return Prefs::GetInt(EnumName(i_CollectableType),
                         currency == currencies.end() ? c_UNLISTED_CURRENCY : currency->second.InitialValue);
}

void StorageManagerBase::SetCollectable(eCollectableType i_CollectableType, int i_Amount)
{
    const int change = SaturatingSubtract(i_Amount, GetCollectable(i_CollectableType));
    Prefs::SetInt(EnumName(i_CollectableType), i_Amount);
    OnCollectableAmountChanged(i_CollectableType, change, i_Amount);
}

void StorageManagerBase::AddCollectable(eCollectableType i_CollectableType, int i_AddAmount)
{
    SetCollectable(i_CollectableType, SaturatingAdd(GetCollectable(i_CollectableType), i_AddAmount));
}

void StorageManagerBase::SubtractCollectable(eCollectableType i_CollectableType, int i_SubtractAmount)
{
    SetCollectable(i_CollectableType, SaturatingSubtract(GetCollectable(i_CollectableType), i_SubtractAmount));
}

void StorageManagerBase::SendCollectable(eCollectableType i_CollectableType, int i_Amount)
{
    if (i_Amount <= 0)
        return;
    const std::string key = onItsWayKey(i_CollectableType);
    Prefs::SetInt(key, SaturatingAdd(std::max(Prefs::GetInt(key, 0), 0), i_Amount));
}

void StorageManagerBase::LandCollectable(eCollectableType i_CollectableType, int i_Amount)
{
    const std::string key = onItsWayKey(i_CollectableType);
    if (const int left = SaturatingSubtract(Prefs::GetInt(key, 0), i_Amount); left > 0)
        Prefs::SetInt(key, left);
    else if (Prefs::Has(key))
        Prefs::Delete(key);
    AddCollectable(i_CollectableType, i_Amount);
}

void StorageManagerBase::creditCollectablesOnTheirWay()
{
    for (const auto& [type, currency] : GameConfig::Instance()->HUD.CollectableData) {
        const std::string key = onItsWayKey(type);
        if (!Prefs::Has(key))
            continue;
        if (const int owed = Prefs::GetInt(key, 0); owed > 0)
            AddCollectable(type, owed);
        Prefs::Delete(key);
    }
}

eCollectableType StorageManagerBase::CurrentCoin() const
{
    using enum eCollectableType;
    constexpr std::array c_COINS{Coin1, Coin2, Coin3, Coin4, Coin5, Coin6};
    const int level = CurrentLevel();
    return level >= 1 && level <= std::ssize(c_COINS) ? c_COINS[level - 1] : Coin1;
}

int StorageManagerBase::CoinsAmount() const
{
    return GameConfig::Instance()->HUD.IsUseCollectables ? GetCollectable(CurrentCoin()) : m_CoinsAmount();
}

void StorageManagerBase::SetCoinsAmount(int i_Amount)
{
    if (GameConfig::Instance()->HUD.IsUseCollectables) {
        SetCollectable(CurrentCoin(), i_Amount);
    } else {
        m_CoinsAmount.Set(i_Amount);
        OnCoinsAmountChanged(i_Amount);
    }
}

std::optional<LevelData> StorageManagerBase::OnGameClosedLevelData() const
{
    return LevelData::Parse(m_OnGameClosedLevelData());
}

void StorageManagerBase::SetOnGameClosedLevelData(const LevelData* i_LevelData)
{
    m_OnGameClosedLevelData.Set(i_LevelData ? i_LevelData->ToJsonText() : "");
}

std::string StorageManagerBase::DeviceID() const
{
    return platform::DeviceIdentifier();
}

void StorageManagerBase::SetCurrentScore(int i_Score)
{
    m_CurrentScore = i_Score;
    if (i_Score > HighScore())
        m_HighScore.Set(i_Score);
}

void StorageManagerBase::SetGameOverSessionAttempts(int i_Attempts)
{
    if (i_Attempts > std::exchange(m_GameOverSessionAttempts, i_Attempts)) {
        m_CurrentLevelAttempts.Increment();
        TotalAttempts.Increment();
        m_IsFirstAttempt = false;
    }
}

void StorageManagerBase::SetGameWonSessionAttempts(int i_Attempts)
{
    if (i_Attempts > std::exchange(m_GameWonSessionAttempts, i_Attempts)) {
        m_TotalGameWins.Increment();
        m_IsFirstAttempt = false;
    }
}

void StorageManagerBase::OpenPersistentPath()
{
    Services::Get<platform::AddressOpener>().Open("file://" + DataFolder::Path());
}

}  // namespace MirvaneSDKSlim
