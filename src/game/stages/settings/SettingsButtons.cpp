/*
 * Connects the settings buttons to the managers that they control. References are collected on
 * validation, and each enable hands the found button its click handler. The vibration button reads
 * its state from storage at every use, while the volume button keeps its own copy of the mute
 * flag, taken on enable and flipped by each tap.
 */
#include "game/stages/settings/SettingsButtons.h"

#include "engine/ui/Image.h"
#include "framework/core/screens/MenuManager.h"
#include "framework/core/sound/SoundManager.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "framework/presentation/buttons/ImageToggle.h"

using namespace engine;

void SettingsButton::SetRefs()
{
    m_SettingsButton = GetInChildren<sdk::ExtendedButton>();
}

void SettingsButton::EnableHook()
{
    m_SettingsButton->Setup({this, &SettingsButton::OnSettingsButtonDown});
}

void SettingsButton::OnSettingsButtonDown()
{
    sdk::MenuManager::Instance()->OpenMenuScreen("Screen_Settings");
}

void VibrationButton::SetRefs()
{
    m_VibrationButton = GetInChildren<sdk::ExtendedButton>();
    m_VibrationImageToggle = GetInChildren<sdk::ImageToggle>();
}

void VibrationButton::EnableHook()
{
    m_VibrationButton->Setup({this, &VibrationButton::OnVibrationButtonClick});
    UpdateVibrationButtonImage();
}

void VibrationButton::OnVibrationButtonClick()
{
    const sdk::Stored<bool>& isOn = sdk::StorageManager::Instance()->IsVibrationOn;
    // Writes the opposite of the stored value, so the image has to be refreshed after this step,
    // not before it.
    isOn.Set(!isOn());
    UpdateVibrationButtonImage();
}

void VibrationButton::UpdateVibrationButtonImage()
{
    m_VibrationImageToggle->Set(sdk::StorageManager::Instance()->IsVibrationOn());
}

void VolumeButton::setRefs()
{
    m_ExtendedButton = Get<sdk::ExtendedButton>();
    m_Image = Owner()->Child(0)->Get<Image>();
}

void VolumeButton::EnableHook()
{
    // The effects' flag stands for both channels, as a tap sets them to the same value.
    m_IsMuted = sdk::SoundManager::Instance()->IsSFXMuted();
    updateIcon();
    m_ExtendedButton->Setup({this, &VolumeButton::OnVolumeButtonDown});
}

void VolumeButton::OnVolumeButtonDown()
{
    m_IsMuted = !m_IsMuted;
    sdk::SoundManager::Instance()->SetMusicMute(m_IsMuted);
    sdk::SoundManager::Instance()->SetSFXMute(m_IsMuted);
    updateIcon();
}

void VolumeButton::updateIcon()
{
    m_Image->SetSprite(m_IsMuted ? m_VolumeOff : m_VolumeOn);
}
