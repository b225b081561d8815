/*
 * Sells a machine level and offers an explanation of upgrades. The first click that the coins
 * cover marks the explanation as shown, reveals the info button, opens the explanation and still
 * goes on to buy. A coin purchase ends by levelling the machine up, after the charge; a free grant
 * just raises the event and levels up. The manager's level event then brings the income texts up
 * to date.
 */
#include "game/stages/shop/ConvertButton.h"

#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "framework/core/screens/MenuManager.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "game/stages/machine/MachineUpgradeManager.h"

using namespace engine;

namespace {

void explainUpgrades()
{
    sdk::MenuManager::Instance()->OpenMenuScreen("Screen_MachineUpgradeTutorial");
}

}  // namespace

void ConvertInfoButton::ValidateHook()
{
    m_Button = GetInChildren<sdk::ExtendedButton>();
}

void ConvertInfoButton::EnableHook()
{
    m_Button->Setup({this, &ConvertInfoButton::onClick});
}

void ConvertInfoButton::onClick()
{
    explainUpgrades();
}

void ConvertButtonBase::countPurchase()
{
    m_StorageManager()->IncrementCurentConvertLevel();
}

void ConvertButtonBase::setRefs()
{
    PricedButton::setRefs();
    // A reference that is already set is kept, and the search fills in a missing one.
    if (!m_InfoButton)
        m_InfoButton = GetInChildren<ConvertInfoButton>();
}

void ConvertButtonBase::CreateHook()
{
    m_Manager = MachineUpgradeManager::Instance();
}

void ConvertButtonBase::EnableHook()
{
    PricedButton::EnableHook();
    MachineUpgradeManager::OnUpdateLevel.Add(this, &ConvertButtonBase::onLevelUpgrade);
    m_InfoButton->Owner()->SetActive(m_StorageManager()->IsUpgradeMachinesTutorialShown());
    updateVisuals();
}

void ConvertButtonBase::DisableHook()
{
    MachineUpgradeManager::OnUpdateLevel.Remove(this, &ConvertButtonBase::onLevelUpgrade);
}

void ConvertButtonBase::onClick()
{
    if (!IsAffordable())
        return;
    if (const auto& isExplained = m_StorageManager()->IsUpgradeMachinesTutorialShown; !isExplained()) {
        isExplained.Set(true);
        m_InfoButton->Owner()->SetActive(true);
        explainUpgrades();
    }
    purchase();
}

void ConvertButtonBase::grant()
{
    announce();
    m_Manager->LevelUp();
}

void ConvertButtonBase::purchase()
{
    // Read before countPurchase() stores the new convert level, so that the player is charged the
    // price that was on offer.
    const int price = Price();
    announce();
    SetTutorial(false);
    countPurchase();
    showOffer();
    charge(price);
    m_Manager->LevelUp();
    OnSold();
}

void ConvertButtonBase::updateVisuals()
{
    for (Text* text : m_IncomeTexts)
        text->SetText(Format("+{0}", m_Manager->CurrentUpgradeLevel()));
}
