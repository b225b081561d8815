#pragma once

#include "engine/tween/Tween.h"
#include "game/hall/pads/ActivatePanel.h"

namespace engine {
class VirtualCamera;
}

enum class eUnlockState { Locked, ForPurchase, Unlocked };

/// The pad on which an item is paid for.
class UnlockPanel final : public ActivatePanel {
public:
    engine::Ref<engine::Text> m_Price;

    void SetPrice(int i_Price);
    void DecreasePrice(int i_Amount) { SetPrice(m_PriceValue - i_Amount); }

private:
    const PadData& padData() const override;
    void updatePrice();

    int m_PriceValue = 0;
};

/// A machine, stand or table that has to be bought. While the player stands on its pad, cash flies into it in growing
/// chunks; each is taken and stored as it is thrown, so a purchase can be left and resumed.
class UnlockItem final : public engine::Component {
public:
    static inline engine::StaticEvent<> OnUnlocked;

    bool m_IsTutorial = false;  ///< The view swings to it when it goes on sale.

    eUnlockState State() const { return m_State; }
    bool IsUnlocked() const { return m_State == eUnlockState::Unlocked; }
    int Price() const { return m_Price; }

    void SetPrice(int i_Price);
    void SetState(eUnlockState i_State, bool i_IsTutorialCamera);
    /// Unlocks it if it is on sale with nothing left to pay.
    void UnlockIfPaid();

private:
    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    void onActivateStart() {}
    void startSpawningCash();
    void stopSpawningCash() { StopRoutine(m_SpawnCashCoroutine); }
    engine::Routine pay();
    void spawnCash(int i_Value);
    void unlockItem();

    engine::Ref<engine::SceneObject> m_UnlockedRoot;
    engine::Ref<engine::SceneObject> m_ForPurchaseRoot;
    engine::Ref<engine::SceneObject> m_LockedRoot;
    engine::Ref<UnlockPanel> m_UnlockPanel;
    engine::Ref<engine::SceneObject> m_CenterPoint;
    engine::Ref<engine::VirtualCamera> m_Camera;
    int m_Price = 0;
    int m_CashInFlight = 0;
    eUnlockState m_State = eUnlockState::Locked;
    engine::Tween m_JumpTween;
    engine::RoutineHandle m_SpawnCashCoroutine;
};
