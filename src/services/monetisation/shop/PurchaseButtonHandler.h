#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Sdk.h"
#include "services/monetisation/purchases/ProductTable.h"

namespace engine {
class Text;
}
namespace platform {
struct Product;
}
namespace MirvaneSDKSlim {
class ExtendedButton;
}

/// The button of one product. It needs an ExtendedButton and a label "Price" below it.
class PurchaseButtonHandler : public engine::Component {
public:
    /// What becomes of the button once its product is bought, in this run or before.
    enum class eOnPurchaseType { DoNothing, Hide, ShowSoldLabel };

    eTypeIAP m_TypeIAP = eTypeIAP::Tickets10;
    eOnPurchaseType m_OnPurchaseType = eOnPurchaseType::DoNothing;
    engine::Ref<engine::SceneObject> m_SoldLabel;  ///< Optional.

    void SetPriceText(std::string_view i_Text);
    bool m_IsShowSoldLabelOnHasReceipt() const { return m_OnPurchaseType == eOnPurchaseType::ShowSoldLabel; }

protected:
    void ValidateHook() override;
    void CreateHook() override;
    void EnableHook() override;
    void DisableHook() override;
    virtual void OnButtonClick();
    virtual void OnPurchased(bool i_IsRestore);

    void wireButton();

    engine::Ref<engine::Text> m_PriceText;

private:
    void onPurchaseSuccess(const platform::Product& i_Product, bool i_IsRestore);

    engine::Ref<sdk::ExtendedButton> m_Button;
    const platform::Product* m_Product = nullptr;  ///< Null when the store does not sell it.
    bool m_IsProductPurchased = false;
};
