#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace MirvaneSDKSlim {
class ExtendedButton;
class ImageToggle;
}  // namespace MirvaneSDKSlim

/// Makes the button on or below its object open the settings.
class SettingsButton final : public engine::Component {
public:
    void SetRefs();

private:
    void ValidateHook() override { SetRefs(); }
    void EnableHook() override;

    void OnSettingsButtonDown();

    engine::Ref<MirvaneSDKSlim::ExtendedButton> m_SettingsButton;
};

/// Switches vibration with one tap. It needs a button and an image toggle on or below its object.
class VibrationButton final : public engine::Component {
public:
    void SetRefs();

private:
    void ValidateHook() override { SetRefs(); }
    void EnableHook() override;

    void OnVibrationButtonClick();
    void UpdateVibrationButtonImage();

    engine::Ref<MirvaneSDKSlim::ExtendedButton> m_VibrationButton;
    engine::Ref<MirvaneSDKSlim::ImageToggle> m_VibrationImageToggle;
};

/// Mutes music and effects together. The button is on its object, and the icon on the first child.
class VolumeButton final : public engine::Component {
public:
    engine::SpritePtr m_VolumeOn;
    engine::SpritePtr m_VolumeOff;

private:
    void ValidateHook() override { setRefs(); }
    void EnableHook() override;

    void setRefs();
    void OnVolumeButtonDown();
    void updateIcon();

    engine::Ref<MirvaneSDKSlim::ExtendedButton> m_ExtendedButton;
    bool m_IsMuted = false;
    engine::Ref<engine::Image> m_Image;
};
