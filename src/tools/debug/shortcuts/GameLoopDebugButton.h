#pragma once

#include "engine/base/Describe.h"
#include "framework/core/Sdk.h"
#include "framework/presentation/buttons/ExtendedButton.h"

namespace MirvaneSDKSlim::inline Debugging {

enum class eGameLoopDebugType {
    Complete,
    FailedWithRevive,
    Failed,
    PrevLevel,
    NextLevel,
    ResetLevel,
    ResetGame,
    ToggleGDPR
};
BOOST_DESCRIBE_ENUM(eGameLoopDebugType, Complete, FailedWithRevive, Failed, PrevLevel, NextLevel, ResetLevel, ResetGame,
                    ToggleGDPR)

/// Triggers one shortcut as soon as the button on its object goes down.
class GameLoopDebugButton final : public engine::Component {
public:
    eGameLoopDebugType m_Type = eGameLoopDebugType::Complete;

    void Click();
    /// Finds the button, and names the object after the type.
    void SetRefs();

private:
    void ValidateHook() override { SetRefs(); }
    void EnableHook() override { m_Button->onDown.Add(this, &GameLoopDebugButton::Click); }
    void DisableHook() override { m_Button->onDown.Remove(this, &GameLoopDebugButton::Click); }

    engine::Ref<ExtendedButton> m_Button;
};

/// The strip of those buttons. It shows while a level is idle or playing, if the debug settings ask for it.
class GameLoopDebugButtonManager final : public engine::Component {
public:
    engine::Ref<engine::Button> SwitchButtonsState;  ///< Folds the commands in and out.
    engine::Ref<engine::Button> HideButton;          ///< Only a shortcut brings the strip back.
    engine::Ref<engine::Text> SwitchButtonsStateText;
    engine::Ref<engine::SceneObject> ButtonsParent;

    void SetButtonsState(bool i_State) { m_ShowButtons = i_State; }

private:
    void EnableHook() override;
    void DisableHook() override;
    void FrameHook() override;

    bool m_ShowButtons = false;
};

}  // namespace MirvaneSDKSlim::inline Debugging
