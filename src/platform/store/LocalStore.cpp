/*
 * Runs a purchase from request to receipt. Purchase() checks for a refusal, then shows the sheet
 * or goes straight to pay(), which records the transaction and has deliver() queue OnDelivered;
 * refusals go through fail() to OnFailed. Until Confirm() is called, Connect() delivers the
 * transaction again. Queued answers hold Product pointers, so m_Products must not grow after the
 * constructor.
 */
#include "platform/store/LocalStore.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchShield.h"
#include "platform/device/Reachability.h"

#include <algorithm>

using namespace engine;

namespace platform {
namespace {

constexpr float c_ANSWER_SECONDS = 0.1f;

Product readProduct(const Json& i_Entry, const Json& i_Catalogue)
{
    i_Entry.AllowOnly({"Id", "Type", "Price", "Title", "Description"});
    const std::string& id = i_Entry["Id"].AsText();
    const auto type = ParseEnum<eProductType>(i_Entry["Type"].AsText());
    i_Entry.Expect(type.has_value(), "Type", "must be one of Consumable NonConsumable Subscription");
    const auto price = Price::Parse(i_Entry["Price"].AsText());
    i_Entry.Expect(price.has_value(), "Price", "must be an amount such as \"4.99\"");
    // The sign goes straight before the amount: "$" and "4.99" give "$4.99". Fields not named
    // here, such as Payouts, keep their defaults.
    return {.Definition = {.Id = id, .StoreSpecificId = id, .Type = *type},
            .Metadata = {.PriceText = i_Catalogue["CurrencySign"].AsText() + price->ToText(),
                         .Title = i_Entry["Title"].AsText(),
                         .Description = i_Entry["Description"].AsText(),
                         .IsoCurrencyCode = i_Catalogue["Currency"].AsText(),
                         .Amount = *price}};
}

}  // namespace

void PaymentSheet::Ask(const ProductMetadata& i_Product, Action<bool> i_OnAnswer)
{
    m_Title->SetText(i_Product.Title);
    m_Description->SetText(i_Product.Description);
    m_Price->SetText(i_Product.PriceText);
    m_OnAnswer = std::move(i_OnAnswer);
}

void PaymentSheet::answer(bool i_Buys)
{
    TouchShield::Raise(*Owner());
    Owner()->SetActive(false);
    // The sheet goes before the callback runs, because pay() asks refusalOf() again, which refuses
    // while a sheet is live.
    Owner()->Destroy();
    std::exchange(m_OnAnswer, nullptr)(i_Buys);
}

LocalStore::LocalStore(Template i_Sheet) : m_SheetTemplate(std::move(i_Sheet))
{
    const Json catalogue = Assets::LoadJson("config/StoreCatalogue.json");
    catalogue.AllowOnly({"Currency", "CurrencySign", "Products"});
    for (const Json& entry : catalogue["Products"].Items()) {
        // Looks among the products read so far, so the second of two equal entries fails.
        entry.Expect(!FindProduct(entry["Id"].AsText()), "Id", "must be used once only");
        m_Products.push_back(readProduct(entry, catalogue));
    }
    // The ledger member is already loaded here, so owned products have receipts before Connect().
    updateReceipts();
}

const Product* LocalStore::FindProduct(std::string_view i_Id) const
{
    const auto found = std::ranges::find(m_Products, i_Id,
                                         [](const Product& i_One) -> std::string_view { return i_One.Definition.Id; });
    return found == m_Products.end() ? nullptr : &*found;
}

void LocalStore::Connect()
{
    for (const Ledger::Transaction& transaction : m_Ledger.Transactions())
        if (!transaction.IsConfirmed)
            deliver(transaction);
}

void LocalStore::Purchase(const std::string& i_Id)
{
    const Product* product = FindProduct(i_Id);
    if (const auto refusal = refusalOf(product))
        return fail(product, *refusal);
    if (m_Mode != ePaymentMode::Ask)
        return pay(product);
    m_Sheet = m_SheetTemplate.Instantiate(Scenes::PersistentRoot())->Get<PaymentSheet>();
    m_Sheet->Ask(product->Metadata, [this, product](bool i_Buys) {
        i_Buys ? pay(product) : fail(product, ePurchaseFailure::UserCancelled);
    });
}

void LocalStore::Confirm(const std::string& i_TransactionId)
{
    m_Ledger.Confirm(i_TransactionId);
    updateReceipts();
}

// The first reason found wins, and the null check must lead, as HasReceipt() needs a product. A
// product with a receipt is refused: an owned one for good, a consumable until its transaction is
// confirmed.
std::optional<ePurchaseFailure> LocalStore::refusalOf(const Product* i_Product) const
{
    if (!i_Product)
        return ePurchaseFailure::ProductUnavailable;
    if (!Services::Get<Reachability>().IsOnline())
        return ePurchaseFailure::PurchasingUnavailable;
    if (m_Sheet && m_Sheet->IsLive())
        return ePurchaseFailure::ExistingPurchasePending;
    if (i_Product->HasReceipt())
        return ePurchaseFailure::DuplicateTransaction;
    return std::nullopt;
}

void LocalStore::pay(const Product* i_Product)
{
    // Things may have changed while the sheet was open.
    if (const auto refusal = refusalOf(i_Product))
        return fail(i_Product, *refusal);
    if (m_Mode == ePaymentMode::Decline)
        return fail(i_Product, ePurchaseFailure::PaymentDeclined);
    // Recorded before delivery, so a run that ends in between leaves an unconfirmed entry for
    // Connect().
    const Ledger::Transaction* transaction = m_Ledger.Record(i_Product->Definition.Id);
    if (!transaction)
        return fail(i_Product, ePurchaseFailure::Unknown);
    // Comes before deliver(), so that the listener finds TransactionId and Receipt filled in.
    updateReceipts();
    deliver(*transaction);
}

void LocalStore::deliver(const Ledger::Transaction& i_Transaction)
{
    // A product that has left the catalogue is passed over; its entry stays in the ledger.
    if (const Product* product = FindProduct(i_Transaction.ProductId))
        m_Answers.Add([this, product] { OnDelivered(product); }, c_ANSWER_SECONDS);
}

void LocalStore::fail(const Product* i_Product, ePurchaseFailure i_Reason)
{
    m_Answers.Add([=, this] { OnFailed(i_Product, i_Reason); }, c_ANSWER_SECONDS);
}

// Rebuilds each receipt from the ledger, the latest match winning. Products that are not
// consumable keep theirs once confirmed. For a consumable bought twice, with the first confirmed
// and the second not, the receipt names the second; Confirm() then leaves it empty.
void LocalStore::updateReceipts()
{
    for (Product& product : m_Products) {
        const bool isKept = product.Definition.Type != eProductType::Consumable;
        product.TransactionId.clear();
        product.Receipt.clear();
        for (const auto& [id, productId, isConfirmed] : m_Ledger.Transactions()) {
            if (productId == product.Definition.Id && (isKept || !isConfirmed)) {
                product.TransactionId = id;
                product.Receipt = Json::Object({{"Store", "Local"}, {"TransactionID", id}}).Dump();
            }
        }
    }
}

}  // namespace platform
