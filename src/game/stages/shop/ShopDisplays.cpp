/*
 * Shows the income rate, and a hint that hides itself after a delay.
 */
#include "game/stages/shop/ShopDisplays.h"

#include "engine/base/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

using namespace engine;

void MoneyPerSecondDisplay::SetIncomePerSecond(float i_Value)
{
    m_TextMoney->SetText(Format("${0:0.00}/s", i_Value));
}

void TapToSpeed::SetTutorial(bool i_Enable)
{
    if (m_IsCompleted)
        return;
    m_Root->SetActive(i_Enable);
    if (i_Enable)
        completeTutorial();
}

void TapToSpeed::completeTutorial()
{
    // Set at once, not after the delay: until the next enable, further SetTutorial() calls can
    // neither hide the hint early nor restart it.
    m_IsCompleted = true;
    tween::DelayedCall(this, m_Delay, [this] { m_Root->SetActive(false); });
}
