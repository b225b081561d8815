/*
 * Copies the store's product records into the game's own, so that a listener can keep one without
 * holding on to the store's object. ToiAPProduct joins the converted definition and metadata, and
 * leaves InappType empty for SetInappType to fill.
 */
#include "services/monetisation/purchases/iAPProduct.h"

namespace MirvaneSDKSlim {
inline namespace iAP {

void iAPProductDefinition::SetPayouts(const std::vector<platform::Payout>* i_Payouts)
{
    if (i_Payouts)
        payouts = *i_Payouts;
}

iAPProduct& iAPProduct::SetInappType(std::string i_InappType)
{
    InappType = std::move(i_InappType);
    return *this;
}

iAPProduct ToiAPProduct(const platform::Product& i_Product)
{
    return {.definition = ToiAPProductDefinition(i_Product.Definition),
            .metadata = ToiAPProductMetadata(i_Product.Metadata),
            .availableToPurchase = i_Product.IsAvailable,
            .transactionID = i_Product.TransactionId,
            .receipt = i_Product.Receipt};
}

iAPProductDefinition ToiAPProductDefinition(const platform::ProductDefinition& i_Definition)
{
    // Filled by position: the order must follow the members of iAPProductDefinition, and two
    // swapped strings would still compile.
    return {i_Definition.Id, i_Definition.StoreSpecificId, i_Definition.Type, i_Definition.IsEnabled,
            i_Definition.Payouts};
}

iAPProductMetadata ToiAPProductMetadata(const platform::ProductMetadata& i_Metadata)
{
    return {i_Metadata.PriceText, i_Metadata.Title, i_Metadata.Description, i_Metadata.IsoCurrencyCode,
            i_Metadata.Amount};
}

}  // namespace iAP
}  // namespace MirvaneSDKSlim
