#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Animator;
}

/// One look of the player, with an animator on or below its object.
class Skin final : public engine::Component {
public:
    int m_ID = 0;

    int ID() const { return m_ID; }
    engine::Animator* Animator() const { return m_Animator; }

private:
    void ValidateHook() override;

    engine::Ref<engine::Animator> m_Animator;
};

/// Shows the stored one of the skins below it, which stand in id order: Warrio, MrFries, Dino, Default, Boss.
class SkinSelector final : public engine::Component {
public:
    Skin* ActiveSkin() const { return m_ActiveSkin; }
    engine::Animator* ActiveAnimator() const { return m_ActiveSkin->Animator(); }

private:
    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    void select(int i_SkinId);
    void onEpicOfferPurchased();

    std::vector<engine::Ref<Skin>> m_Skins;
    engine::Ref<Skin> m_ActiveSkin;
};
