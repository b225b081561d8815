/*
 * Flies pooled tokens to a customer and counts them on landing, so a customer's total lags behind
 * the tokens already thrown.
 */
#include "game/hall/counter/Token.h"

#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/hall/ArcFlight.h"
#include "game/hall/HallServices.h"
#include "game/hall/customers/Customer.h"

using namespace engine;

void Token::EnableHook()
{
    Owner()->SetLocalScale(c_ONE);
}

void Token::FlyTowards(Customer* i_Customer, Action<bool> i_OnComplete)
{
    m_JumpTween.Kill();
    m_JumpTween = ArcFlight::ToCustomer().Start(Owner(), i_Customer->Owner());
    m_JumpTween.OnComplete([this, customer = Ref(i_Customer), i_OnComplete] {
        // Without a callback the token is not counted at all, and the flight is only for show.
        if (i_OnComplete)
            i_OnComplete(customer->TokenHolder()->EarnToken(1));
        hall::ReturnToPool(ePoolType::Token, Owner());
    });
}

void TokenHolder::Initialize()
{
    Initialize(Random::Game().Range(hall::Tuning().Currency.Token.AmountOfTokensPerCustomer));
}

void TokenHolder::Initialize(int i_RequiredAmount)
{
    m_RequiredAmount = i_RequiredAmount;
    m_TokenAmount = 0;
}

bool TokenHolder::EarnToken(int i_AddAmount)
{
    // At 5 of 5 a spare token leaves the total at 5, so OnEnoughTokens is raised again and the
    // answer is true again.
    m_TokenAmount = std::max(std::min(m_TokenAmount + i_AddAmount, m_RequiredAmount), 0);
    if (m_TokenAmount == m_RequiredAmount)
        OnEnoughTokens();
    return m_TokenAmount >= m_RequiredAmount;
}
