/*
 * Carries out sales. An ordinary coin sale grants, shows the next price, charges the old one and
 * raises OnSold last; a video or ticket sale leaves out the charge.
 */
#include "game/stages/shop/PricedButton.h"

#include "framework/core/flow/GameManager.h"
#include "framework/core/storage/StorageManager.h"

void PricedButton::EnableHook()
{
    UIButton::EnableHook();
    showOffer();
}

void PricedButton::onClick()
{
    if (IsAffordable())
        purchase();
}

void PricedButton::onRVSuccess()
{
    grant();
    showOffer();
    OnSold();
}

void PricedButton::purchase()
{
    // If grant() raises the price from 10 to 15, then 15 is shown and 10 is charged.
    const int price = Price();
    grant();
    showOffer();
    charge(price);
    OnSold();
}

bool PricedButton::IsAffordable() const
{
    return m_StorageManager()->CoinsAmount() >= Price();
}

void PricedButton::charge(int i_Price)
{
    m_StorageManager()->SetCoinsAmount(m_StorageManager()->CoinsAmount() - i_Price);
}

void CompleteStageButton::grant()
{
    sdk::GameManager::Instance()->LevelCompleted();
}

void CompleteStageButton::purchase()
{
    // Charged first, so the coins are already taken when LevelCompleted() runs.
    charge(Price());
    grant();
}
