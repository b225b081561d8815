#pragma once

#include "engine/scene/Component.h"

class Customer;
class QueueHandler;
class TokenCounterPanel;

/// Every customer's first stop. While the player works its pad, it throws tokens to the head of its line; a customer
/// who has enough pays and goes to play.
class TokenCounter final : public engine::Component {
public:
    static inline engine::StaticEvent<> OnCustomerComplete;

    engine::Ref<engine::SceneObject> m_TokensPoint;

    ::QueueHandler* QueueHandler() const { return m_QueueHandler; }

private:
    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    void onActivate();
    void onDeactivate() { StopRoutine(m_GiveTokensCoroutine); }
    engine::Routine giveTokens();
    void giveToken();
    void completeCustomer();
    void completeOver() { m_IsCustomerComplete = false; }

    engine::Ref<::QueueHandler> m_QueueHandler;
    engine::Ref<TokenCounterPanel> m_Panel;
    bool m_IsActive = false;
    engine::RoutineHandle m_GiveTokensCoroutine;
    bool m_IsCustomerComplete = false;
};
