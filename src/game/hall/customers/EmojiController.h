#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

class Customer;
enum class eCustomerState;

enum class eEmojiType { Happy, Angry };

/// A pooled face that pops up. It goes back to the pool by itself.
class EmojiVFX final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_HappyVFX;
    std::vector<engine::MaterialPtr> m_HappyMaterials;
    std::vector<engine::MaterialPtr> m_AngryMaterials;

    void Initialize(eEmojiType i_EmojiType);
    eEmojiType Type() const { return m_Type; }

private:
    void ValidateHook() override;

    engine::Ref<engine::ParticleSystem> m_VFX;
    eEmojiType m_Type = eEmojiType::Happy;
};

/// Shows the mood of the customer on its object: angry again and again in a line, sometimes happy after an action.
class EmojiController final : public engine::Component {
public:
    std::vector<engine::AudioClip> m_HappyAudioClips;

private:
    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    void onStateChanged(eCustomerState i_State);
    void onActionComplete();
    void startWaitingAngry();
    void stopWaitingAngry() { CancelCall("showAngryEmoji"); }
    void showAngryEmoji();
    void showHappyEmoji();
    void showEmoji(eEmojiType i_Type);

    engine::Ref<engine::SceneObject> m_EmojiPoint;
    engine::Ref<Customer> m_Customer;
};
