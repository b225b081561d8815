/*
 * Shows a shop button's look and routes its click by state. A click in the normal state goes to
 * onClick(). In the video state it asks for a reward video if there are no tickets, and otherwise
 * spends one ticket unless the cooldown is running; a paid video or ticket ends in onRVSuccess().
 * Disabled and completed buttons ignore the click.
 */
#include "game/stages/shop/UIButton.h"

#include "engine/ui/Text.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "framework/presentation/collectables/AmountLabel.h"
#include "game/hall/config/GameConfig.h"
#include "services/monetisation/ads/AdsManager.h"

#include <utility>

using namespace engine;
using sdk::eCollectableType;

namespace {

constexpr float c_TICKET_COOLDOWN = 20;
// Scheduling and cancelling have to use the same name, or an old call would survive the cancel.
constexpr std::string_view k_CooldownCall = "stopTicketCooldown";

bool hasTickets()
{
    return sdk::StorageManager::Instance()->GetCollectable(eCollectableType::AdTicket) > 0;
}

}  // namespace

StateTexts::StateTexts(const SceneObject* i_Button, eSlot i_Slot, eSearch i_Search)
{
    // One counter walks the button's children 0, 1 and 2, and the slot then picks the child inside
    // each look: Price is child 1.
    for (int look = 0; Ref<Text> & text : m_Texts)
        text = i_Button->Child(look++)->Child(i_Slot)->GetInChildren<Text>(i_Search);
}

void StateTexts::Set(std::string_view i_Text) const
{
    for (Text* text : m_Texts)
        text->SetText(std::string(i_Text));
}

void UIButton::SetState(e_State i_State)
{
    m_State = i_State;
    m_EnabledRoot->SetActive(i_State == e_State::Normal);
    m_RVsRoot->SetActive(i_State == e_State::RV);
    // Completed borrows the disabled look, with MAX in place of the price.
    m_DisabledRoot->SetActive(i_State == e_State::Disabled || i_State == e_State::Completed);
    // Set before the ticket label, which depends on it. With tickets left during a cooldown,
    // neither label is active.
    m_RvLabel->SetActive(!hasTickets());
    m_TicketLabel->SetActive(!m_RvLabel->IsActive() && !m_IsTicketCooldown);
    if (i_State == e_State::Completed)
        m_PriceTexts.Set("MAX");
}

void UIButton::setRefs()
{
    m_ExtendedButton = Get<sdk::ExtendedButton>();
    m_EnabledRoot = Owner()->Child(0);
    m_RVsRoot = Owner()->Child(1);
    m_DisabledRoot = Owner()->Child(2);
    m_TutorialHand = Owner()->Child(3);
    m_PriceTexts = {Owner(), StateTexts::Price};
    m_RvLabel = Owner()->FindDescendant("RV Label");
    m_TicketLabel = Owner()->FindDescendant("Ticket Label");
}

void UIButton::EnableHook()
{
    m_ExtendedButton->Setup({this, &UIButton::processClick});
    // The screen may have shown the state before this enable ended the cooldown.
    if (std::exchange(m_IsTicketCooldown, false))
        SetState(m_State);
}

void UIButton::setPrice(int i_Price)
{
    // Keeps MAX in place when a sale refreshes the price of a button that is sold out.
    if (m_State != e_State::Completed)
        m_PriceTexts.Set(sdk::hideBigNumber(i_Price));
}

sdk::StorageManager* UIButton::m_StorageManager()
{
    return sdk::StorageManager::Instance();
}

const GamePlayVariablesEditor& UIButton::m_GamePlayVariables()
{
    return GameConfig::Instance()->GamePlay;
}

void UIButton::processClick()
{
    if (m_State == e_State::Normal)
        return onClick();
    if (m_State != e_State::RV)
        return;

    if (!hasTickets()) {
        sdk::AdsManager::Instance()->ShowRewardVideo(eRewardVideoPlacements::No_Cash_Button,
                                                     {this, &UIButton::onRVSuccess});
    } else if (!m_IsTicketCooldown) {
        m_StorageManager()->SubtractCollectable(eCollectableType::AdTicket, 1);
        // The sale comes before the cooldown, as its OnSold may lead to SetState(), which would
        // still activate the ticket label; starting the cooldown afterwards hides both labels.
        onRVSuccess();
        startTicketsCooldown();
    }
}

void UIButton::startTicketsCooldown()
{
    m_TicketLabel->SetActive(false);
    m_RvLabel->SetActive(false);
    // A call left from before the last enable would cut this cooldown short.
    CancelCall(k_CooldownCall);
    CallLater(k_CooldownCall, c_TICKET_COOLDOWN, &UIButton::stopTicketCooldown);
    m_IsTicketCooldown = true;
}

void UIButton::stopTicketCooldown()
{
    // Cleared first, so that SetState() can bring the ticket label back.
    m_IsTicketCooldown = false;
    SetState(m_State);
}
