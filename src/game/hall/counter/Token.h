#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Customer;

/// A pooled token, which lives for one flight.
class Token final : public engine::Component {
public:
    /// Given a callback, the token counts as it lands, and the callback hears whether the customer now has enough.
    void FlyTowards(Customer* i_Customer, engine::Action<bool> i_OnComplete);

private:
    void EnableHook() override;

    engine::Tween m_JumpTween;
};

/// The tokens that a customer has and needs in this visit.
class TokenHolder final : public engine::Component {
public:
    engine::Event<> OnEnoughTokens;

    /// Both start the count from 0.
    void Initialize();
    void Initialize(int i_RequiredAmount);
    /// True when there are enough, also for a token too many.
    bool EarnToken(int i_AddAmount);

    int TokenAmount() const { return m_TokenAmount; }
    int RequiredAmount() const { return m_RequiredAmount; }

private:
    int m_TokenAmount = 0;
    int m_RequiredAmount = 0;
};
