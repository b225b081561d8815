#include "tools/debug/panels/ShowDebugButtonsController.h"

#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"

using namespace engine;

bool ShowDebugButtonsController::IsUIHidden()
{
    return GameConfig::Instance()->Debug.DebugMode() && *m_IsUIHiddenGlobal;
}

void ShowDebugButtonsController::EnableHook()
{
    m_DebugButtonsParent->SetActive(GameConfig::Instance()->Debug.DebugMode());
    setUIHidden(false);
    for (SceneObject* part : foldingParts())
        part->SetActive(false);

    m_ToggleButton->OnClick.Add(this, &ShowDebugButtonsController::onToggle);
    m_AddCoinsButton->OnClick.Add(this, &ShowDebugButtonsController::addCoins);
    m_UIButton->OnClick.Add(this, &ShowDebugButtonsController::onUI);
}

void ShowDebugButtonsController::DisableHook()
{
    m_ToggleButton->OnClick.Clear();
    m_AddCoinsButton->OnClick.Clear();
    m_UIButton->OnClick.Clear();
}

std::array<SceneObject*, 3> ShowDebugButtonsController::foldingParts() const
{
    return {m_HideButtonDummy, m_AddCoinsButton->Owner(), m_UIButton->Owner()};
}

void ShowDebugButtonsController::setUIHidden(bool i_IsHidden)
{
    *m_IsUIHiddenGlobal = i_IsHidden;
    for (CanvasGroup* group : m_UIVanvasGroups)
        if (group)
            group->SetAlpha(i_IsHidden ? 0 : 1);
}

void ShowDebugButtonsController::onToggle()
{
    for (SceneObject* part : foldingParts())
        part->SetActive(!part->IsActive());
}

void ShowDebugButtonsController::addCoins()
{
    using enum sdk::eCollectableType;
    constexpr int c_AMOUNT = 1'000'000;
    for (const auto currency : {Coin1, Coin2, Coin3, Coin4, Coin5, Coin6, Cash, Coupon})
        sdk::StorageManager::Instance()->AddCollectable(currency, c_AMOUNT);
}

void ShowDebugButtonsController::onUI()
{
    setUIHidden(std::exchange(m_IsUIHIdden, !m_IsUIHIdden));
}
