/*
 * Shows one reward of the ladder in one of three looks and pays it out on a click. The controller
 * sets the id and the state; a claim sends the amount, marks the item and raises OnPurchase, on
 * which the controller advances the ladder.
 */
#include "services/monetisation/time_rewards/TimeRewardItem.h"

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "game/hall/config/GameConfig.h"

namespace {

const TimeRewardParameters& ladder()
{
    return GameConfig::Instance()->Shop.TimeReward;
}

}  // namespace

void TimeRewardItem::Initialize(eState i_State, int i_Id)
{
    m_Id = i_Id;
    // The id indexes the configured rewards, and at() throws if it is out of range.
    const int value = ladder().TimeRewards.at(m_Id).Value;
    m_CollectableSender->Set(value);
    for (engine::Text* label : m_Values)
        label->SetText(engine::ToText(value));
    SetState(i_State);
}

void TimeRewardItem::SetState(eState i_State)
{
    // The button is wired only when the state ends up as ForPurchase, so the controller must call
    // this again once the cooldown is over.
    m_State = i_State == eState::ForPurchase && ladder().Cooldown() > 0 ? eState::Inactive : i_State;
    m_InactiveRoot->SetActive(m_State == eState::Inactive);
    m_ForPurchaseRoot->SetActive(m_State == eState::ForPurchase);
    m_PurchasedRoot->SetActive(m_State == eState::Purchased);
    if (m_State == eState::ForPurchase)
        m_GetButton->Setup({this, &TimeRewardItem::claim});
}

void TimeRewardItem::claim()
{
    // The item must also be the ladder's active rung, so one whose state is out of date pays
    // nothing.
    if (m_State != eState::ForPurchase || m_Id != ladder().ActiveTimeRewardId())
        return;
    m_CollectableSender->Send();
    // Comes before the event, so that listeners already see this rung as Purchased and a repeated
    // click fails the check above.
    SetState(eState::Purchased);
    OnPurchase();
}
