/*
 * Connects the settings toggles and buttons to the sound manager, the storage, the purchase
 * manager and the policy page. SetRefs has to gather the toggles before StartHook gives them their
 * titles, starting values and handlers. The buttons get their handlers on each enable.
 */
#include "game/stages/settings/Screen_Settings.h"

#include "engine/scene/Services.h"
#include "framework/core/config/GameSettings.h"
#include "framework/core/sound/SoundManager.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/FindReference.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "framework/presentation/buttons/ToggleButton.h"
#include "platform/device/AddressOpener.h"
#include "services/monetisation/purchases/iAPManager.h"

using namespace engine;

namespace {

void openPolicy(const char* i_Fragment)
{
    // Both policy buttons open the same page under the configured site and differ only in the
    // fragment, which picks the section.
    Services::Get<platform::AddressOpener>().Open(sdk::GameSettings::Instance()->General.WebSite + "/policy" +
                                                  i_Fragment);
}

}  // namespace

void Screen_Settings::SetRefs()
{
    MenuScreenBase::SetRefs();
    // The toggles are told apart only by their place in this list, so their order in the scene
    // decides which becomes music, effects or haptics.
    m_Toggles = Owner()->GetAllInChildren<sdk::ToggleButton2>();
    FindReference(m_CloseButton, this, {"CloseButton"});
    FindReference(m_RestorePurchaseButton, this, {"Restore Purchase Button"});
}

void Screen_Settings::CreateHook()
{
    MenuScreenBase::CreateHook();
    m_RestorePurchaseButton->Owner()->SetActive(false);
}

void Screen_Settings::StartHook()
{
    sdk::SoundManager* sound = sdk::SoundManager::Instance();
    sdk::StorageManager* storage = sdk::StorageManager::Instance();
    const auto setUp = [this](size_t i_Index, const char* i_Title, bool i_IsOn, Action<bool> i_OnToggle) {
        // A layout with fewer toggles is allowed: with two, indexes 0 and 1 are set and the
        // haptics call does nothing.
        if (i_Index < m_Toggles.size())
            m_Toggles[i_Index]->Set(i_Title, i_IsOn, std::move(i_OnToggle));
    };
    // The toggle shows "on" while the manager keeps "muted", so the value is inverted both when
    // read and when written.
    setUp(0, "MUSIC", !sound->IsMusicMuted(), {sound, [sound](bool i_IsOn) { sound->SetMusicMute(!i_IsOn); }});
    setUp(1, "SFX", !sound->IsSFXMuted(), {sound, [sound](bool i_IsOn) { sound->SetSFXMute(!i_IsOn); }});
    // Vibration is stored as "on", so it passes through without inversion.
    setUp(2, "HAPTICS", storage->IsVibrationOn(),
          {storage, [storage](bool i_IsOn) { storage->IsVibrationOn.Set(i_IsOn); }});
}

void Screen_Settings::EnableHook()
{
    m_CloseButton->Setup({this, [this] { Close(); }});
    m_RestorePurchaseButton->Setup({this, &Screen_Settings::onRestorePurchaseClick});
    m_PrivacyButton->Setup({this, &Screen_Settings::onPrivacyClicked});
    m_TermsOfUseButton->Setup({this, &Screen_Settings::onTermsOfUseClicked});
}

void Screen_Settings::onRestorePurchaseClick()
{
    // This only starts the restore; the screen takes no result from it.
    sdk::iAPManager::Instance()->InititateRestore();
}

void Screen_Settings::onPrivacyClicked()
{
    openPolicy("#privacy");
}

void Screen_Settings::onTermsOfUseClicked()
{
    openPolicy("#terms");
}
