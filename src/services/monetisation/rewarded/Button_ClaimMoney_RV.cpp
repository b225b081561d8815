/*
 * Pays a level's money times a multiplier once a rewarded video has been watched. A needle turns
 * over a row of sectors, and the one beneath it sets the multiplier and the amount shown. On
 * success onResult stops the needle and records its angle, and it has to run before onSuccess,
 * which returns the needle there and sends the money. A setting chooses between two senders, and
 * each step that shows or sends money must use the same one.
 */
#include "services/monetisation/rewarded/Button_ClaimMoney_RV.h"

#include "engine/base/Numbers.h"
#include "framework/core/utils/HierarchyExtensions.h"
#include "framework/presentation/animators/Animators.h"
#include "framework/presentation/coins/CoinSender.h"
#include "framework/presentation/collectables/CollectableSender.h"
#include "game/hall/config/GameConfig.h"
#include "tools/helpers/ValueExtensions.h"

using engine::Action;

namespace MirvaneSDKSlim {

namespace {

bool usesCollectables()
{
    return GameConfig::Instance()->HUD.IsUseCollectables;
}

}  // namespace

void Button_ClaimMoney_RV::ValidateHook()
{
    m_ClaimRV = GetInChildren<ExtendedButton_RV>();
    // Both senders sit on the claim button itself, so it has to be found first.
    m_MultipliedCoinSender = m_ClaimRV->Get<CollectableSender>();
    m_MultipliedCoinSenderLegacy = m_ClaimRV->Get<CoinSender>();
    m_RewardArrowRotator = FindDeepChild<Rotator>(Owner(), "Reward Arrow");
    m_CoinGroupScaler = FindDeepChild<Scaler>(Owner(), "Coin Group Reward");
}

void Button_ClaimMoney_RV::EnableHook()
{
    using Self = Button_ClaimMoney_RV;
    const auto& menus = GameConfig::Instance()->Menus;
    // The duration and easing are set before the animation can start below.
    m_RewardArrowRotator->Duration = menus.RV_NeedleRotationDuration;
    m_RewardArrowRotator->Ease = menus.RV_NeedleRotationEase;
    m_ClaimRV->Setup(eRewardVideoPlacements::Level_Completed_Claim_RV, {this, &Self::onResult},
                     {this, &Self::onSuccess}, {this, &Self::onFailed}, {this, &Self::onInteractivityChanged});
    if (m_ClaimRV->Interactable())
        m_RewardArrowRotator->StartAnimation();
    resetMultiplier();
}

void Button_ClaimMoney_RV::DisableHook()
{
    if (m_ResetEventsOnDisable)
        ResetEvents();
}

void Button_ClaimMoney_RV::FrameHook()
{
    // While the button is not interactable and is set to lose its look on a click, the amount
    // stops following the needle.
    if (m_ClaimRV->Interactable() || !m_ClaimRV->DisableVisualOnClick)
        pickMultiplier();
}

void Button_ClaimMoney_RV::Set(int i_CoinAmount, ExtendedButton_RV::ResultCallback i_RewardVideoCallResult,
                               Action<> i_OnClaimSuccess, Action<> i_OnClaimFailed, Action<> i_OnClaimCompleted)
{
    SetCoins(i_CoinAmount);
    SetEvents(i_RewardVideoCallResult, i_OnClaimSuccess, i_OnClaimFailed, i_OnClaimCompleted);
}

void Button_ClaimMoney_RV::SetCoins(int i_Value)
{
    m_MoneyToReceive = i_Value;
    showAmount();
}

void Button_ClaimMoney_RV::SetEvents(ExtendedButton_RV::ResultCallback i_RewardVideoCallResult,
                                     Action<> i_OnClaimSuccess, Action<> i_OnClaimFailed, Action<> i_OnClaimCompleted)
{
    // Callbacks add up: a second call without ResetEvents in between leaves both sets in place,
    // and both are called.
    m_OnRewardVideoCallback.Add(i_RewardVideoCallResult);
    m_OnClaimSuccess.Add(i_OnClaimSuccess);
    m_OnClaimFailed.Add(i_OnClaimFailed);
    m_OnClaimCompleted.Add(i_OnClaimCompleted);
}

void Button_ClaimMoney_RV::ResetEvents()
{
    m_OnRewardVideoCallback.Clear();
    m_OnClaimSuccess.Clear();
    m_OnClaimFailed.Clear();
    m_OnClaimCompleted.Clear();
}

int Button_ClaimMoney_RV::MoneyToReceivedRV() const
{
    return engine::SaturatingMultiply(m_MoneyToReceive, m_MoneyMultiplier);
}

void Button_ClaimMoney_RV::resetMultiplier()
{
    // The pick and the multiplier must change together. With sector 0 noted as the last pick,
    // pickMultiplier sees no change there and would not correct a different multiplier.
    m_LastMultiplierPick = 0;
    m_MoneyMultiplier = c_FIRST_MULTIPLIER;
    showAmount();
}

void Button_ClaimMoney_RV::pickMultiplier()
{
    constexpr float c_TURN = 360;
    // Brings the angle into -180 to 180, so 350 becomes -10. The bounds' angles have to be given
    // in the same range.
    const float angle = std::remainder(m_RewardArrowRotator->Owner()->LocalEuler().z, c_TURN);
    // Sectors lie between neighbouring bounds, so four bounds make three sectors. The bounds run
    // from the largest angle down, as the next one serves as the lower limit.
    for (int sector = 0; sector + 1 < boundCount(); ++sector) {
        // Both ends are included, so an angle exactly on a shared bound goes to the earlier
        // sector. An angle outside every sector leaves the last pick standing.
        if (!ComparableExtensions::IsBetweenInclusive(angle, bound(sector + 1).Angle, bound(sector).Angle))
            continue;
        // Stores the new sector and compares the old one in a single step, so the amount and its
        // animation are refreshed only when the needle crosses into another sector.
        if (std::exchange(m_LastMultiplierPick, sector) != sector) {
            m_MoneyMultiplier = bound(sector).Multiplier;
            showAmount();
            m_CoinGroupScaler->StartAnimation();
        }
        return;
    }
}

void Button_ClaimMoney_RV::showAmount()
{
    if (usesCollectables())
        m_MultipliedCoinSender->Set(MoneyToReceivedRV());
    else
        m_MultipliedCoinSenderLegacy->SetCoins(MoneyToReceivedRV());
}

void Button_ClaimMoney_RV::onResult(eRewardVideoCallResult i_Result)
{
    if (i_Result == eRewardVideoCallResult::Success) {
        m_RewardArrowRotator->PauseAnimation();
        // Recorded after the pause, so it is the angle at which the needle stopped.
        m_LastPickedAngle = m_RewardArrowRotator->Owner()->LocalRotation();
        pickMultiplier();  // The needle has moved since the last frame hook; show what will be paid.
    }
    m_OnRewardVideoCallback(i_Result);
}

void Button_ClaimMoney_RV::onSuccess()
{
    m_RewardArrowRotator->PauseAnimation();
    // The needle may have been restarted by onInteractivityChanged since the result came; putting
    // it back makes the payment match the sector picked then.
    m_RewardArrowRotator->Owner()->SetLocalRotation(m_LastPickedAngle);
    pickMultiplier();
    // The completion callbacks are looked up when the money lands, so a ResetEvents before that
    // moment means they are not called.
    const Action<> onLanded(this, [this] { m_OnClaimCompleted(); });
    if (usesCollectables())
        m_MultipliedCoinSender->Send(onLanded);
    else
        m_MultipliedCoinSenderLegacy->SendCoins(onLanded);
    m_OnClaimSuccess();
}

void Button_ClaimMoney_RV::onFailed()
{
    // If the video can be tried again, the needle goes on from where it stood; otherwise the
    // multiplier and the needle both return to their start.
    if (m_ClaimRV->Interactable()) {
        m_RewardArrowRotator->ContinueAnimation();
    } else {
        resetMultiplier();
        m_RewardArrowRotator->ResetValues();
    }
    m_OnClaimFailed();
}

void Button_ClaimMoney_RV::onInteractivityChanged(bool i_Value, eButtonInteractivityChangeReason)
{
    i_Value ? m_RewardArrowRotator->RestartAnimation() : m_RewardArrowRotator->PauseAnimation();
}

}  // namespace MirvaneSDKSlim
