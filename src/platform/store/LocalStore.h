#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "platform/LateAnswers.h"
#include "platform/store/Ledger.h"
#include "platform/store/Store.h"

namespace engine {
class Text;
}

namespace platform {

/// Sits on the root of the payment sheet, whose two buttons call it. The first answer removes the sheet.
class PaymentSheet final : public engine::Component {
public:
    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_Description;
    engine::Ref<engine::Text> m_Price;

    void Ask(const ProductMetadata& i_Product, engine::Action<bool> i_OnAnswer);
    void Buy() { answer(true); }
    void Cancel() { answer(false); }

private:
    void answer(bool i_Buys);

    engine::Action<bool> m_OnAnswer;
};

/// Who answers a request to buy: the player, on the sheet, or the store by itself.
enum class ePaymentMode { Ask, Approve, Decline };

/// Sells the products of "config/StoreCatalogue.json" for no money. It needs the Reachability service.
class LocalStore final : public Store {
public:
    /// The template's root must carry a PaymentSheet. Throws DataError for a bad catalogue.
    explicit LocalStore(engine::Template i_Sheet);

    void SetPaymentMode(ePaymentMode i_Mode) { m_Mode = i_Mode; }

    const Product* FindProduct(std::string_view i_Id) const override;
    void Connect() override;
    void Purchase(const std::string& i_Id) override;
    void Confirm(const std::string& i_TransactionId) override;
    bool IsAsking() const override { return m_Sheet && m_Sheet->IsLive(); }

private:
    std::optional<ePurchaseFailure> refusalOf(const Product* i_Product) const;
    void pay(const Product* i_Product);
    void deliver(const Ledger::Transaction& i_Transaction);
    void fail(const Product* i_Product, ePurchaseFailure i_Reason);
    void updateReceipts();

    std::vector<Product> m_Products;
    Ledger m_Ledger;
    LateAnswers m_Answers;
    engine::Template m_SheetTemplate;
    engine::Ref<PaymentSheet> m_Sheet;
    ePaymentMode m_Mode = ePaymentMode::Ask;
};

}  // namespace platform
