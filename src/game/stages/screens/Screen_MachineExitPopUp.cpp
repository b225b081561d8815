/*
 * Shows the income of the stay and pays it through one event, plain or times three. Open picks the
 * ticket or the video button before the base class enables the screen, and the enable hook then
 * wires all the buttons. Each way of claiming ends in pay, which lets only the first through.
 */
#include "game/stages/screens/Screen_MachineExitPopUp.h"

#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "framework/presentation/FindReference.h"
#include "game/stages/machine/ArcadeMachinePlayingIncomeController.h"
#include "game/stages/screens/ScreenServices.h"
#include "services/monetisation/rewarded/ExtendedButton_RV.h"

using namespace engine;

namespace {

constexpr int c_BONUS_FACTOR = 3;

int income()
{
    return ArcadeMachinePlayingIncomeController::Income;
}

}  // namespace

void Screen_MachineExitPopUp::ValidateHook()
{
    MenuScreenBase::ValidateHook();
    FindReference(m_ClaimButton, this, {"Claim Button"});
    FindReference(m_UseTicketButton, this, {"Use Ticket Button"});
    FindReference(m_RVButton, this, {"RV Button"});
}

void Screen_MachineExitPopUp::EnableHook()
{
    // Each opening may pay once, so the flag starts afresh here.
    m_IsPaid = false;
    m_ClaimButton->Setup({this, &Screen_MachineExitPopUp::onClaimClicked});
    m_UseTicketButton->Setup({this, &Screen_MachineExitPopUp::onUseTicket});
    m_RVButton->Setup(eRewardVideoPlacements::Collect_Coupons_RV, {}, {this, &Screen_MachineExitPopUp::onRVSuccess});
}

void Screen_MachineExitPopUp::Open()
{
    // Before the enable hook: a button that is hidden after its set-up forgets it.
    m_UseTicketButton->Owner()->SetActive(screens::HasAdTicket());
    // Exactly one of the two bonus buttons is shown: the ticket while the player has one,
    // otherwise the video.
    m_RVButton->Owner()->SetActive(!screens::HasAdTicket());
    MenuScreenBase::Open();
    m_IncomeText->SetText(Format("+{0}", income()));
    m_EarnedText->SetText(Format("Earned {0} tokens", income()));
}

void Screen_MachineExitPopUp::onClaimClicked()
{
    // A plain claim is refused while the ad is showing, as it would use up the one payment before
    // the triple arrives.
    if (!m_RVButton->IsShowingAd())
        pay(1);
}

void Screen_MachineExitPopUp::onUseTicket()
{
    // Testing the flag first keeps a late tap from spending a ticket for nothing.
    if (!m_IsPaid && screens::SpendAdTicket())
        pay(c_BONUS_FACTOR);
}

void Screen_MachineExitPopUp::onRVSuccess()
{
    pay(c_BONUS_FACTOR);
}

void Screen_MachineExitPopUp::pay(int i_Factor)
{
    if (std::exchange(m_IsPaid, true))
        return;
    // An income of 40 with factor 3 pays 120. A product too large for an int stops at the limit
    // and does not wrap round.
    OnClaimIncome(SaturatingMultiply(income(), i_Factor));
    Close();
}
