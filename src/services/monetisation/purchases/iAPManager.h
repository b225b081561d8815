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
