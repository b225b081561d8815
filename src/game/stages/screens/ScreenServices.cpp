/*
 * Small helpers that several screens call for ad tickets, level labels, the "No thanks" timing and
 * the answer to a video request. They keep no state and go to the storage and config singletons on
 * each call.
 */
#include "game/stages/screens/ScreenServices.h"

#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"

using namespace engine;

namespace screens {

bool HasAdTicket()
{
    return sdk::StorageManager::Instance()->GetCollectable(sdk::eCollectableType::AdTicket) > 0;
}

bool SpendAdTicket()
{
    // Checking before subtracting keeps this call from taking the count below zero.
    if (!HasAdTicket())
        return false;
    sdk::StorageManager::Instance()->SubtractCollectable(sdk::eCollectableType::AdTicket, 1);
    return true;
}

void ShowLevelNumber(const std::vector<Ref<Text>>& i_Labels)
{
    for (Text* label : i_Labels)
        label->SetText(Format("LEVEL {0}", sdk::StorageManager::Instance()->CurrentLevel()));
}

sdk::TweenData NoThanksTween()
{
    const MenuVariablesEditor& menus = GameConfig::Instance()->Menus;
    return {menus.TimeToShowNoThanks, menus.ShowNoThanksDuration, menus.ShowNoThanksEase};
}

bool BlockForVideo(sdk::MenuScreenBase& io_Screen, sdk::eRewardVideoCallResult i_Result)
{
    using enum sdk::eRewardVideoCallResult;
    // Any other answer leaves the buttons as they are, so the player can try again.
    if (i_Result != Success && i_Result != OpenedRVConfirmationScreen)
        return false;
    io_Screen.SetButtonsInteractivityOff(i_Result == Success);
    return true;
}

}  // namespace screens
