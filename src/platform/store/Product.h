#pragma once

#include "engine/base/Describe.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

BOOST_DEFINE_ENUM_CLASS(eProductType, Consumable, NonConsumable, Subscription)

/// An exact amount of money: 4.99 is 499 units with 2 decimals.
struct Price {
    int64_t Units = 0;
    int Decimals = 0;

    /// Digits with at most one point; none for anything else.
    static std::optional<Price> Parse(std::string_view i_Text);
    /// With all its decimals, as in "4.90".
    std::string ToText() const;
};

/// One of the things that the catalogue says a product gives.
struct Payout {
    std::string Name;
    double Quantity = 0;
};

struct ProductDefinition {
    std::string Id;
    std::string StoreSpecificId;
    eProductType Type = eProductType::Consumable;
    bool IsEnabled = true;
    std::vector<Payout> Payouts;
};

/// In the player's language and currency.
struct ProductMetadata {
    std::string PriceText;
    std::string Title;
    std::string Description;
    std::string IsoCurrencyCode;
    Price Amount;
};

struct Product {
    ProductDefinition Definition;
    ProductMetadata Metadata;
    bool IsAvailable = true;
    /// Both are set while a transaction awaits confirmation, and for good on a product that is owned.
    std::string TransactionId;
    std::string Receipt;

    bool HasReceipt() const { return !Receipt.empty(); }
};

}  // namespace platform
