#pragma once

#include "engine/base/Event.h"
#include "platform/store/Product.h"

namespace platform {

enum class ePurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

/// The phone's store. It answers on the main thread, in a later frame.
class Store {
public:
    engine::Event<const Product*> OnDelivered;
    engine::Event<const Product*, ePurchaseFailure> OnFailed;  ///< The product is null when the store has no such one.

    virtual ~Store() = default;

    /// Null for an unknown identifier. A record keeps its address for the whole run.
    virtual const Product* FindProduct(std::string_view i_Id) const = 0;

    /// Delivers each transaction that was paid for in an earlier run and never confirmed.
    virtual void Connect() = 0;
    virtual void Purchase(const std::string& i_Id) = 0;
    /// Says that the goods are safely stored, which ends the transaction.
    virtual void Confirm(const std::string& i_TransactionId) = 0;
    /// Its payment sheet stands in front of the game, waiting for the player.
    virtual bool IsAsking() const { return false; }

    /// Only some stores leave it to the game to ask for owned goods.
    virtual bool CanRestore() const { return false; }
    /// Delivers each owned product again, then tells whether that worked.
    virtual void Restore(engine::Action<bool> i_OnFinished) { i_OnFinished(false); }
};

}  // namespace platform
