#pragma once

#include "platform/store/Product.h"

// Purchases as the game's listeners see them, whatever the store.
namespace MirvaneSDKSlim {
inline namespace iAP {

BOOST_DEFINE_ENUM_CLASS(ePurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                        SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

/// The kinds of purchase that analytics tells apart.
struct eInappType {
    static constexpr const char* k_NoAds = "noads";
    static constexpr const char* k_Tickets = "tickets";
    static constexpr const char* k_Pack = "pack";
    static constexpr const char* k_Skins = "skin";
    static constexpr const char* k_Offer = "offer";
};

struct iAPProductDefinition {
    std::string id;
    std::string storeSpecificId;
    platform::eProductType type = platform::eProductType::Consumable;
    bool enabled = false;
    std::vector<platform::Payout> payouts;

    /// The first, or null.
    const platform::Payout* payout() const { return payouts.empty() ? nullptr : &payouts.front(); }
    /// Null leaves the list as it is.
    void SetPayouts(const std::vector<platform::Payout>* i_Payouts);

    bool operator==(const platform::ProductDefinition& i_Other) const { return id == i_Other.Id; }
    size_t Hash() const { return std::hash<std::string>()(id); }
};

struct iAPProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    platform::Price localizedPrice;
};

struct iAPProduct {
    iAPProductDefinition definition;
    iAPProductMetadata metadata;
    std::string InappType;  ///< One of eInappType; empty for a restored product.
    bool availableToPurchase = false;
    std::string transactionID;
    std::string receipt;

    bool hasReceipt() const { return !receipt.empty(); }
    iAPProduct& SetInappType(std::string i_InappType);

    /// A record compares with the store's products only.
    bool operator==(const platform::Product& i_Other) const { return definition == i_Other.Definition; }
    size_t Hash() const { return definition.Hash(); }
};

iAPProduct ToiAPProduct(const platform::Product& i_Product);
iAPProductDefinition ToiAPProductDefinition(const platform::ProductDefinition& i_Definition);
iAPProductMetadata ToiAPProductMetadata(const platform::ProductMetadata& i_Metadata);

}  // namespace iAP
}  // namespace MirvaneSDKSlim
