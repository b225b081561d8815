#pragma once

#include "framework/core/screens/MenuScreenBase.h"

namespace engine {
class Text;
}

namespace MirvaneSDKSlim {
class ExtendedButton_RV;
}

/// Offers what a machine earned during the player's stay: as it is, or tripled for a ticket or a video. It pays once.
class Screen_MachineExitPopUp final : public sdk::MenuScreenBase {
public:
    /// Carries the coupons claimed.
    static inline engine::StaticEvent<int> OnClaimIncome;

    engine::Ref<engine::Text> m_IncomeText;
    engine::Ref<engine::Text> m_EarnedText;

    using MenuScreenBase::Open;
    void Open() override;

private:
    void ValidateHook() override;
    void EnableHook() override;

    void onClaimClicked();
    void onUseTicket();
    void onRVSuccess();
    void pay(int i_Factor);

    engine::Ref<sdk::ExtendedButton> m_ClaimButton;
    engine::Ref<sdk::ExtendedButton> m_UseTicketButton;
    engine::Ref<sdk::ExtendedButton_RV> m_RVButton;
    bool m_IsPaid = false;
};
