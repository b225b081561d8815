#pragma once

#include "framework/core/screens/MenuScreenBase.h"

namespace engine {
class Text;
}

namespace MirvaneSDKSlim {
class ExtendedButton_RV;
}

/// Offers a boost and takes the payment for it. One opening grants at most one.
class Screen_BoostConfirmation final : public sdk::MenuScreenBase {
public:
    enum class eBoostType { Speed, Income };
    enum class eState { Free, Ticket, RV };

    static inline engine::StaticEvent<eBoostType> OnUse;
    // The opener sets these two first. RV turns into Ticket while the player has one.
    static inline engine::PerRun<eBoostType> BoostType;
    static inline engine::PerRun<eState> State;

    engine::Ref<sdk::ExtendedButton> m_CloseButton;
    engine::Ref<sdk::ExtendedButton_RV> m_WatchRVButton;
    engine::Ref<sdk::ExtendedButton> m_UseTicketButton;
    engine::Ref<sdk::ExtendedButton> m_UseFreeButton;
    engine::Ref<engine::SceneObject> m_SpeedRoot, m_IncomeRoot;
    engine::Ref<engine::Text> m_SpeedValue, m_IncomeValue;
    /// Their first texts are formats for the seconds.
    engine::Ref<engine::Text> m_IncomeDuration, m_SpeedDuration;

private:
    void CreateHook() override;
    void EnableHook() override;

    void updateState(eState i_State);
    void onUse();
    void onUseTicket();
    void onCloseClicked() { Close(); }

    std::string k_SpeedTextFormat;
    std::string k_IncomeTextFormat;
    bool m_IsGranted = false;
};
