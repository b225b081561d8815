#pragma once

#include "services/monetisation/purchases/ProductTable.h"
#include "services/monetisation/purchases/iAPManagerBase.h"

namespace MirvaneSDKSlim {

/// Sells the products of the table, and grants them. A transaction's tickets and cash are granted once, however often
/// the store delivers it.
class iAPManager final : public iAPManagerBase {
public:
    /// After every delivery, known or not, with whether it was a restore.
    static inline engine::StaticEvent<const platform::Product&, bool> OnPurchaseSuccess;
    static inline engine::StaticEvent<> OnRemoveAdsPurchased;
    static inline engine::StaticEvent<> OnEpicOfferPurchased;  ///< After all else that the offer grants.

    static constexpr std::string_view k_NoAds = "no_ads_velvet_comet";  ///< An old identifier; nothing sells it.
    // The identifiers of the table's products, in its order.
    static constexpr std::string_view k_AdTickets10 = "velvet.comet.ad.tickets.x10";
    static constexpr std::string_view k_AdTickets20 = "velvet.comet.ad.tickets.x20";
    static constexpr std::string_view k_AdTickets30 = "velvet.comet.ad.tickets.x30";
    static constexpr std::string_view k_AdTicketsInfinite = "velvet.comet.ad.tickets.infinite";
    static constexpr std::string_view k_NoAdsSimple = "velvet.comet.no.ads.simple";
    static constexpr std::string_view k_GrowthOffer = "velvet.comet.growth.offer";
    static constexpr std::string_view k_SpecialOffer = "velvet.comet.special.offer";
    static constexpr std::string_view k_EpicOffer = "velvet.comet.epic.offer";
    static constexpr std::string_view k_WarrioSkin = "velvet.comet.skin.warrio";
    static constexpr std::string_view k_MrFrieSkin = "velvet.comet.skin.mr.fries";
    static constexpr std::string_view k_DinoSkin = "velvet.comet.skin.dino";

    using iAPManagerBase::InitiatePurchase;
    void InitiatePurchase(eTypeIAP i_Type);
    void IsRestore() { SetIsRestore(true); }

    /// Empty outside the table.
    static std::string GetProductId(eTypeIAP i_Type) { return std::string(RowOf(i_Type).Id); }
    /// The store's record, or null.
    static const platform::Product* GetProduct(std::string_view i_ProductId);
    static const platform::Product* GetProduct(eTypeIAP i_ProductType) { return GetProduct(RowOf(i_ProductType).Id); }

private:
    void ProcessPurchasedProduct(const platform::Product& i_Product, bool i_IsRestore) override;
};

}  // namespace MirvaneSDKSlim
