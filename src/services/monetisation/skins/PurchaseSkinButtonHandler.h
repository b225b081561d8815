#pragma once

#include "services/monetisation/shop/PurchaseButtonHandler.h"

namespace engine {
class RectTransform;
}

/// Buys a skin, or puts on one that is owned. The Boss comes with the epic offer only, whose screen its button opens.
class PurchaseSkinButtonHandler final : public PurchaseButtonHandler {
public:
    using eSkinType = ::eSkinType;

    static inline engine::StaticEvent<int> OnSkinSelected;  ///< Carries the skin's id.

    eSkinType m_SkinType = eSkinType::Default;
    engine::Ref<engine::SceneObject> m_ActiveSkinIndicator;
    engine::Ref<engine::SceneObject> m_ActivePanel;
    engine::Ref<engine::SceneObject> m_PricePlate;  ///< Behind the price label, and shown with it.
    /// These two are the Boss's only.
    engine::Ref<engine::SceneObject> m_PurchaseOfferIndicator;
    engine::Ref<engine::RectTransform> m_SkinName;

private:
    void CreateHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void OnButtonClick() override;
    void OnPurchased(bool i_IsRestore) override;

    void select() const;
    void onSkinSelected(int i_SkinId);
    void onEpicOfferPurchased();
    void refreshBossLook();
};
