#pragma once

#include <string_view>

/// What the game sells. The numbers in the packs' names are those of their store identifiers, not what they grant.
enum class eTypeIAP {
    Tickets10,
    Tickets20,
    Tickets30,
    TicketsInfinite,
    NoAdsSimple,
    GrowthOffer,
    SpecialOffer,
    EpicOffer,
    SkinWarrio,
    SkinMrFries,
    SkinDino
};

inline constexpr int c_PRODUCT_COUNT = 11;
/// For a button that sells nothing.
inline constexpr auto c_NO_PRODUCT = static_cast<eTypeIAP>(c_PRODUCT_COUNT);

/// The skins by their buttons' order; SkinId gives their place on the player.
enum class eSkinType { Default, Warrio, MrFries, Dino, Boss };

/// One product and what it grants. The shop's cards are drawn from the same rows.
struct ProductRow {
    static constexpr int c_INFINITE_TICKETS = 1'000'000'000;

    std::string_view Id;
    std::string_view InappType;
    bool RemovesAds = false;
    bool DoublesCash = false;
    bool DoublesCustomers = false;
    int Tickets = 0;  ///< Added to those held; c_INFINITE_TICKETS replaces them.
    int Cash = 0;
    eSkinType Skin = eSkinType::Default;
};

/// Outside the table, a row without an identifier that grants nothing.
const ProductRow& RowOf(eTypeIAP i_Type);
/// c_NO_PRODUCT for an unknown identifier.
eTypeIAP ProductTypeOf(std::string_view i_Id);
