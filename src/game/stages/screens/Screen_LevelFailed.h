#pragma once

#include "framework/core/screens/MenuScreenBase.h"

namespace engine {
class Text;
}

/// Ends a lost level: a tap resets the game.
class Screen_LevelFailed final : public sdk::MenuScreenBase {
public:
    std::vector<engine::Ref<engine::Text>> m_LevelNumber;

    void SetRefs() override;

private:
    void EnableHook() override;

    void OnTapToRestart();

    engine::Ref<sdk::ExtendedButton> m_TapToRestart;
};
