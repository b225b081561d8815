#pragma once

#include "framework/core/screens/MenuScreenBase.h"
#include "framework/presentation/FindReference.h"
#include "framework/presentation/buttons/ExtendedButton.h"

/// Explains what converting a stage's coins does for its machine. Its one button closes it.
class Screen_MachineUpgradeTutorial final : public sdk::MenuScreenBase {
private:
    void ValidateHook() override
    {
        MenuScreenBase::ValidateHook();
        FindReference(m_CloseButton, this);
    }
    void EnableHook() override { m_CloseButton->Setup({this, &Screen_MachineUpgradeTutorial::onClick}); }

    void onClick() { CloseAnim(); }

    engine::Ref<sdk::ExtendedButton> m_CloseButton;
};
