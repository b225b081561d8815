#pragma once

#include "framework/core/screens/MenuScreenBase.h"

namespace MirvaneSDKSlim::inline UI {
class ToggleButton2;
}

/// The switches for music, effects and vibration, in that order, and the links to the policy page.
class Screen_Settings final : public sdk::MenuScreenBase {
public:
    engine::Ref<sdk::ExtendedButton> m_PrivacyButton;
    engine::Ref<sdk::ExtendedButton> m_TermsOfUseButton;

    void SetRefs() override;

private:
    void CreateHook() override;
    void StartHook() override;
    void EnableHook() override;

    void onRestorePurchaseClick();
    void onPrivacyClicked();
    void onTermsOfUseClicked();

    std::vector<engine::Ref<sdk::ToggleButton2>> m_Toggles;
    engine::Ref<sdk::ExtendedButton> m_CloseButton;
    engine::Ref<sdk::ExtendedButton> m_RestorePurchaseButton;
};
