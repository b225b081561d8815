/*
 * Shows an amount of coins and sends it as a stream of flying icons to a counter. SetCoins fixes
 * the amount; SendCoins describes to StartStream how to launch an icon, how long to pause and what
 * to do at the end. Each icon carries a share of the amount and credits it on landing.
 */
#include "framework/presentation/coins/CoinSender.h"

#include "engine/ui/Text.h"
#include "framework/core/input/HUDManager.h"
#include "framework/core/pool/PoolManager.h"
#include "framework/presentation/FindReference.h"
#include "framework/presentation/coins/CoinUpdater.h"
#include "framework/presentation/coins/EarnObjectUI.h"
#include "game/hall/config/GameConfig.h"

namespace MirvaneSDKSlim {

using namespace engine;

void CoinSender::SetCoins(int i_CoinsAmount)
{
    // Sending does not reduce this value, so another SendCoins without a new SetCoins sends the
    // same amount again.
    m_CoinsValue = i_CoinsAmount;
    ShowAmount(*m_CoinText, i_CoinsAmount);
}

void CoinSender::SendCoins(Action<> i_CompleteCallback)
{
    const auto& record = settings().RecordFor(settings().SpawnMode);
    // The override needs both the flag and a target; otherwise the coins go to the default target
    // of the HUD.
    const auto& earn = GameConfig::Instance()->HUD.EarnObject;
    const Ref<RectTransform> target = m_IsOverrideTarget && m_CoinsTarget
                                          ? m_CoinsTarget->CoinMoveTarget()
                                          : HUDManager::Instance()->DefaultCoinsTarget()->Get<RectTransform>();

    Stream stream{.Amount = m_CoinsValue, .IconCount = record.CoinsNumber, .Credit = &EarnCoinUI::Credit};
    stream.Launch = [this, target](int i_Value, Action<> i_OnLanded) {
        auto* coin = PoolManager::Instance()->Dequeue(ePoolType::CoinUI)->Get<EarnCoinUI>();
        // Placed under the target's object, not this one, so that the coin does not hang on the
        // sender's own hierarchy during its flight.
        coin->Owner()->SetParent(target->Owner());
        coin->SetCoinCost(i_Value);
        coin->Animate(*m_CoinIcon, *target, settings(), [i_OnLanded](EarnObjectUI*) { i_OnLanded(); });
    };
    // Holds the record by reference, so the settings it comes from must stay in place while the
    // stream runs.
    stream.PauseAfter = [&record](int i_Index) {
        // The casts keep the fraction: index 5 of 10 icons gives 0.5, where integer division would
        // give 0. If the curve is 2 there and the base delay 0.1, the pause is 0.2.
        const float launched = static_cast<float>(i_Index) / static_cast<float>(record.CoinsNumber);
        return record.DelayBetweenCoins * record.DelayBetweenCoinsCurve.Evaluate(launched);
    };
    stream.OnComplete = std::move(i_CompleteCallback);
    stream.Haptics = {earn.IsPlayHapticsOnReceive, earn.ReceivedHaptics, earn.EarningCompleteHaptics,
                      earn.HapticsCooldown};
    StartStream(std::move(stream));
}

void CoinSender::ValidateHook()
{
    FindReference(m_CoinText, this, {"Coin Text"});
    FindReference(m_CoinIcon, this, {"Coin Icon"});
}

void CoinSender::ShowUnsent(int i_Amount)
{
    // Without the flag, the label keeps showing the full amount while the icons leave.
    if (m_IsDecreaseSendAmount)
        ShowAmount(*m_CoinText, i_Amount);
}

const EarnObjectUIAnimData& CoinSender::settings() const
{
    if (m_CoinSenderType == eCoinSenderType::Override)
        return m_EarnObjectUIAnimData;
    return EntryOrDefault(GameConfig::Instance()->HUD.EarnObject.EarnObjectUIAnimData, m_CoinSenderType);
}

}  // namespace MirvaneSDKSlim
