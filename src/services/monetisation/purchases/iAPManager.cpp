/*
 * Turns a product delivered by the store into what the player receives. The identifier selects a
 * row of the product table, whose flags and skin are handled at every delivery, while tickets and
 * cash are added once for each transaction. The purchase is announced last, when all grants have
 * been made.
 */
#include "services/monetisation/purchases/iAPManager.h"

#include "engine/scene/Services.h"
#include "framework/core/storage/StorageManager.h"
#include "services/monetisation/ads/AdsManager.h"
#include "services/monetisation/skins/Skins.h"

namespace MirvaneSDKSlim {

namespace {

void grantFlags(const ProductRow& i_Row)
{
    StorageManager* storage = StorageManager::Instance();
    // The flag is set before the event, so listeners already find ads removed. A repeated delivery
    // raises the event again.
    if (i_Row.RemovesAds) {
        storage->RemovedAds.Set(true);
        AdsManager::Instance()->HideBanner();
        iAPManager::OnRemoveAdsPurchased();
    }
    if (i_Row.DoublesCash)
        storage->IsX2CashIAP.Set(true);
    if (i_Row.DoublesCustomers)
        storage->IsX2CustomersIAP.Set(true);
}

// The mark and the amounts change in one frame, so they are saved together or not at all.
void grantAmountsOnce(const ProductRow& i_Row, const std::string& i_TransactionId)
{
    // Each transaction has its own stored mark: "A1" is kept under "GrantedTransaction_A1".
    const Stored<bool> isGranted{"GrantedTransaction_" + i_TransactionId};
    if (isGranted())
        return;
    // An empty identifier cannot tell transactions apart, so it is left unmarked and does not
    // block the next delivery without one.
    isGranted.Set(!i_TransactionId.empty());
    StorageManager* storage = StorageManager::Instance();
    // The infinite amount is set, not added: a third addition of 1,000,000,000 would pass the
    // limit of a 32-bit int.
    if (i_Row.Tickets == ProductRow::c_INFINITE_TICKETS)
        storage->SetCollectable(eCollectableType::AdTicket, i_Row.Tickets);
    else if (i_Row.Tickets > 0)
        storage->AddCollectable(eCollectableType::AdTicket, i_Row.Tickets);
    if (i_Row.Cash > 0)
        storage->AddCollectable(eCollectableType::Cash, i_Row.Cash);
}

}  // namespace

void iAPManager::InitiatePurchase(eTypeIAP i_Type)
{
    InitiatePurchase(GetProductId(i_Type), std::string(RowOf(i_Type).InappType));
}

const platform::Product* iAPManager::GetProduct(std::string_view i_ProductId)
{
    return engine::Services::Get<platform::Store>().FindProduct(i_ProductId);
}

void iAPManager::ProcessPurchasedProduct(const platform::Product& i_Product, bool i_IsRestore)
{
    const eTypeIAP type = ProductTypeOf(i_Product.Definition.Id);
    grantFlags(RowOf(type));
    grantAmountsOnce(RowOf(type), i_Product.TransactionId);
    GrantSkin(RowOf(type).Skin);
    if (type == eTypeIAP::EpicOffer)
        OnEpicOfferPurchased();
    OnPurchaseSuccess(i_Product, i_IsRestore);
}

}  // namespace MirvaneSDKSlim
