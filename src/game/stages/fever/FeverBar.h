/*
 * Forwards a value to the fill of an image and a switch to a particle effect; both references must
 * be set before use.
 */
#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"

/// What the player sees of a fever meter.
class FeverBar final : public engine::Component {
public:
    engine::Ref<engine::Image> m_FillImage;
    engine::Ref<engine::ParticleSystem> m_FeverModeVFX;

    void SetValue(float i_Value) { m_FillImage->SetFillAmount(i_Value); }
    void EnableFever(bool i_IsEnable) { i_IsEnable ? m_FeverModeVFX->Play() : m_FeverModeVFX->Stop(); }
};
