#pragma once

#include "services/monetisation/rewarded/ExtendedButton_RV.h"

namespace MirvaneSDKSlim {

class Rotator;
class Scaler;
inline namespace Collectable {
class CollectableSender;
}
inline namespace UI {
class CoinSender;
}

/// Offers an amount, multiplied by the sector of a dial under a swinging needle, for a rewarded video. The press fixes
/// the multiplier. Below it stand an ExtendedButton_RV with a sender on its object, the needle "Reward Arrow" with a
/// Rotator, and "Coin Group Reward" with a Scaler.
class Button_ClaimMoney_RV : public engine::Component {
public:
    /// Sector i spans from the angle of entry i + 1 up to that of entry i; the last entry only closes the last sector.
    struct MoneyToReceiveData {
        float Angle = 0;  ///< Degrees anticlockwise from upright.
        int Multiplier = 0;
    };

    bool m_ResetEventsOnDisable = true;

    void Set(int i_CoinAmount, ExtendedButton_RV::ResultCallback i_RewardVideoCallResult,
             engine::Action<> i_OnClaimSuccess, engine::Action<> i_OnClaimFailed, engine::Action<> i_OnClaimCompleted);
    /// The amount before the multiplier.
    void SetCoins(int i_Value);
    /// Adds to the callbacks held. The last runs once the amount has flown to its counter.
    void SetEvents(ExtendedButton_RV::ResultCallback i_RewardVideoCallResult, engine::Action<> i_OnClaimSuccess,
                   engine::Action<> i_OnClaimFailed, engine::Action<> i_OnClaimCompleted);
    void ResetEvents();

    int MoneyToReceivedRV() const;
    bool IsShowingAd() const { return m_ClaimRV->IsShowingAd(); }

private:
    static constexpr int c_FIRST_MULTIPLIER = 2;

    virtual int boundCount() const = 0;
    virtual MoneyToReceiveData bound(int i_Index) const = 0;

    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void FrameHook() override;

    void resetMultiplier();
    void pickMultiplier();
    void showAmount();
    void onResult(eRewardVideoCallResult i_Result);
    void onSuccess();
    void onFailed();
    void onInteractivityChanged(bool i_Value, eButtonInteractivityChangeReason i_Reason);

    int m_MoneyToReceive = 90;
    int m_MoneyMultiplier = c_FIRST_MULTIPLIER;
    int m_LastMultiplierPick = 0;
    engine::Quat m_LastPickedAngle = engine::c_IDENTITY;

    engine::Ref<ExtendedButton_RV> m_ClaimRV;
    engine::Ref<CollectableSender> m_MultipliedCoinSender;
    engine::Ref<CoinSender> m_MultipliedCoinSenderLegacy;
    engine::Ref<Rotator> m_RewardArrowRotator;
    engine::Ref<Scaler> m_CoinGroupScaler;

    engine::Event<eRewardVideoCallResult> m_OnRewardVideoCallback;
    engine::Event<> m_OnClaimSuccess;
    engine::Event<> m_OnClaimFailed;
    engine::Event<> m_OnClaimCompleted;
};

/// Its sectors pay 2, 3, 4 and so on.
class Button_ClaimMoney_RV_1 final : public Button_ClaimMoney_RV {
public:
    std::vector<float> m_MultiplierAngles;  ///< Descending.

private:
    int boundCount() const override { return static_cast<int>(m_MultiplierAngles.size()); }
    MoneyToReceiveData bound(int i_Index) const override { return {m_MultiplierAngles[i_Index], i_Index + 2}; }
};

class Button_ClaimMoney_RV_2 final : public Button_ClaimMoney_RV {
public:
    std::vector<MoneyToReceiveData> m_MultiplierData;  ///< By descending angle.

private:
    int boundCount() const override { return static_cast<int>(m_MultiplierData.size()); }
    MoneyToReceiveData bound(int i_Index) const override { return m_MultiplierData[i_Index]; }
};

}  // namespace MirvaneSDKSlim
