/*
 * Throws a token at the head of the queue once per period, from a routine that runs until the pad
 * is deactivated. Each landing reports whether that customer has enough, and the first such report
 * takes them off the queue, pays out and sends them to a machine. The customer leaves the queue
 * before anything else is done, since the check on landing relies on the head having changed.
 */
#include "game/hall/counter/TokenCounter.h"

#include "framework/core/sound/SoundManager.h"
#include "game/hall/HallServices.h"
#include "game/hall/counter/Token.h"
#include "game/hall/counter/TokenCounterPanel.h"
#include "game/hall/currency/Payouts.h"
#include "game/hall/customers/Customer.h"
#include "game/hall/customers/CustomerQueue.h"

using namespace engine;

void TokenCounter::ValidateHook()
{
    m_QueueHandler = Get<::QueueHandler>();
    m_Panel = GetInChildren<TokenCounterPanel>();
}

void TokenCounter::EnableHook()
{
    m_IsActive = false;
    m_Panel->OnActivateComplete.Add(this, &TokenCounter::onActivate);
    m_Panel->OnDeactivate.Add(this, &TokenCounter::onDeactivate);
    completeOver();
}

void TokenCounter::DisableHook()
{
    m_Panel->OnActivateComplete.Remove(this, &TokenCounter::onActivate);
    m_Panel->OnDeactivate.Remove(this, &TokenCounter::onDeactivate);
}

void TokenCounter::onActivate()
{
    // A second activation would otherwise leave two routines throwing at once, with only the later
    // one within reach of onDeactivate.
    StopRoutine(m_GiveTokensCoroutine);
    m_GiveTokensCoroutine = StartRoutine(giveTokens());
}

Routine TokenCounter::giveTokens()
{
    for (;;) {
        giveToken();
        co_await Seconds(hall::Tuning().TokenCounter.GiveTokenPeriod);
    }
}

void TokenCounter::giveToken()
{
    // An empty queue, or a head that is not in its active state, only skips this turn; the routine
    // tries again after the next period.
    const Ref<Customer> customer = m_QueueHandler->Queue()->FirstCustomer();
    if (!customer || !customer->IsActiveState())
        return;
    auto* token = hall::TakeFromPool(ePoolType::Token, m_TokensPoint->Position())->Get<Token>();
    sdk::SoundManager::Instance()->PlayCustomerServed();
    hall::PlayHaptic(platform::eHaptic::MediumImpact);

    const auto onLanded = [this, customer](bool i_HasEnough) {
        // Spare tokens may still be in the air when their customer has been served.
        if (i_HasEnough && m_QueueHandler->Queue()->FirstCustomer() == customer)
            completeCustomer();
    };
    token->FlyTowards(customer, {this, onLanded});
}

void TokenCounter::completeCustomer()
{
    Customer* customer = m_QueueHandler->RemoveCustomer();
    m_IsCustomerComplete = true;
    hall::PayCash(hall::Tuning().TokenCounter.DrawPay(), customer->Owner()->Position());
    hall::PlayHaptic(platform::eHaptic::LightImpact);
    customer->SetState(eCustomerState::GoToMachine);
    OnCustomerComplete();
}
