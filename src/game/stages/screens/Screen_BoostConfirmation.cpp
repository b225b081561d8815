/*
 * Runs the boost offer from the static type and state that the opener has set. Enabling settles
 * which payment button is shown and then wires the handlers. Free use, a finished video and a
 * ticket all end in onUse, which raises the event once and closes the screen.
 */
#include "game/stages/screens/Screen_BoostConfirmation.h"

#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/screens/ScreenServices.h"
#include "services/monetisation/rewarded/ExtendedButton_RV.h"
#include "tools/helpers/StringExtensions.h"

using namespace engine;

void Screen_BoostConfirmation::CreateHook()
{
    MenuScreenBase::CreateHook();
    // The formats must be read before updateState first writes to these labels. Later the labels
    // hold finished text with no place left for the number.
    k_SpeedTextFormat = m_SpeedDuration->GetText();
    k_IncomeTextFormat = m_IncomeDuration->GetText();
}

void Screen_BoostConfirmation::EnableHook()
{
    // The grant belongs to one opening, so each enable clears it.
    m_IsGranted = false;
    if (*State == eState::RV && screens::HasAdTicket())
        State = eState::Ticket;
    // Buttons are shown or hidden before they are set up, since hiding one afterwards would lose
    // its handlers.
    updateState(State);

    m_CloseButton->Setup({this, &Screen_BoostConfirmation::onCloseClicked});
    m_UseFreeButton->Setup({this, &Screen_BoostConfirmation::onUse});
    m_UseTicketButton->Setup({this, &Screen_BoostConfirmation::onUseTicket});
    // The names are crossed, and the ad reports rely on them as they are.
    using enum eRewardVideoPlacements;
    m_WatchRVButton->Setup(*BoostType == eBoostType::Income ? Speed_Boost : Income_Boost, {},
                           {this, &Screen_BoostConfirmation::onUse});
}

void Screen_BoostConfirmation::updateState(eState i_State)
{
    m_SpeedRoot->SetActive(*BoostType == eBoostType::Speed);
    m_IncomeRoot->SetActive(*BoostType == eBoostType::Income);
    m_WatchRVButton->Owner()->SetActive(i_State == eState::RV);
    m_UseFreeButton->Owner()->SetActive(i_State == eState::Free);
    m_UseTicketButton->Owner()->SetActive(i_State == eState::Ticket);
    // A free boost offers no close button, so using it is the way out.
    m_CloseButton->Owner()->SetActive(i_State != eState::Free);

    const BoostParameters& tuning = GameConfig::Instance()->GamePlay.Boost;
    m_SpeedDuration->SetText(StringExtensions::Formatted(k_SpeedTextFormat, tuning.SpeedBoostDuration()));
    m_IncomeDuration->SetText(StringExtensions::Formatted(k_IncomeTextFormat, tuning.IncomeBoostDuration()));
    m_SpeedValue->SetText(Format("x{0}", tuning.SpeedBoostValue()));
    m_IncomeValue->SetText(Format("x{0}", tuning.IncomeBoostValue()));
}

void Screen_BoostConfirmation::onUse()
{
    // The exchange sets the flag and returns its old value, so a second call stops here and OnUse
    // is raised once.
    if (std::exchange(m_IsGranted, true))
        return;
    OnUse(*BoostType);
    Close();
}

void Screen_BoostConfirmation::onUseTicket()
{
    // The grant is tested first, so a repeated tap costs no second ticket.
    if (!m_IsGranted && screens::SpendAdTicket())
        onUse();
}
