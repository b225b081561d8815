#pragma once

#include "framework/core/screens/MenuScreenBase.h"

/// A screen of things to buy, which fades out by its descendant "Close Button".
class StoreFrontScreen : public sdk::MenuScreenBase {
public:
    void SetRefs() override;

protected:
    void EnableHook() override;
    /// Fades out, taking presses without acting on them until it has gone, so that the second tap of a double tap on
    /// its close button presses nothing.
    void FadeOut();

private:
    engine::Ref<sdk::ExtendedButton> m_CloseButton;
};

class Screen_ShopIAP final : public StoreFrontScreen {};

class Screen_OffersIAP final : public StoreFrontScreen {};

/// Also closes when its offer is bought.
class Screen_EpicOfferIAP final : public StoreFrontScreen {
private:
    void EnableHook() override;
    void DisableHook() override;
};
