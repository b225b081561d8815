/*
 * Starts purchases and restores at the store, and passes the answers on to listeners and to the
 * derived class. m_IsRestore, set by the last request, decides whether an answer is reported as a
 * purchase or as a restore. A completed delivery goes through a fixed order: event, grant, save,
 * then confirmation to the store.
 */
#include "services/monetisation/purchases/iAPManagerBase.h"

#include "engine/scene/Services.h"
#include "engine/storage/Prefs.h"
#include "platform/store/StoreListener.h"

using platform::ePurchaseFailure;
using platform::Product;

namespace MirvaneSDKSlim {

namespace {

platform::Store& store()
{
    return engine::Services::Get<platform::Store>();
}

}  // namespace

void iAPManagerBase::InitiatePurchase(const std::string& i_ProductId)
{
    // Set before the store is called, so that an answer given within the call already counts as a
    // purchase.
    m_IsRestore = false;
    store().Purchase(i_ProductId);
}

void iAPManagerBase::InitiatePurchase(const std::string& i_ProductId, std::string i_InappType)
{
    // Copied here first, because the next line moves the string away.
    m_InappTypes[i_ProductId] = i_InappType;
    m_CurrInappType = std::move(i_InappType);
    InitiatePurchase(i_ProductId);
}

void iAPManagerBase::InititateRestore()
{
    // Checked before the flag changes, so a restore that cannot run does not relabel a purchase
    // still under way.
    if (!store().CanRestore())
        return;
    m_IsRestore = true;
    store().Restore({});
}

void iAPManagerBase::OnPurchaseComplete(const Product* i_Product)
{
    if (!i_Product)
        return;
    m_IsRestore ? OnIAP_PurchaseRestoreComplete(*i_Product) : OnIAP_PurchaseComplete(*i_Product);
    ProcessPurchasedProduct(*i_Product, m_IsRestore);
    // Confirming before the save could lose a paid product if the app died in between. The
    // transaction identifier is captured by value, as the product may be gone by the time the save
    // ends.
    engine::Prefs::SaveThen({this, [transaction = i_Product->TransactionId] { store().Confirm(transaction); }});
}

void iAPManagerBase::OnPurchaseFailed(const Product* i_Product, ePurchaseFailure i_Reason)
{
    if (i_Product)
        m_IsRestore ? OnIAP_PurchaseRestoreFailed(*i_Product, i_Reason) : OnIAP_PurchaseFailed(*i_Product, i_Reason);
}

void iAPManagerBase::RemoveIAPListener()
{
    s_TryAdddIAPListenerCount = 0;
    if (auto* listener = Get<platform::StoreListener>()) {
        listener->SetEnabled(false);
        listener->Destroy();
    }
}

void iAPManagerBase::OnIAP_PurchaseComplete(const Product& i_Product)
{
    OniAPPurchaseComplete(tagged(i_Product));
}

void iAPManagerBase::OnIAP_PurchaseRestoreComplete(const Product& i_Product)
{
    OniAPPurchaseRestoreComplete(ToiAPProduct(i_Product));
}

void iAPManagerBase::OnIAP_PurchaseFailed(const Product& i_Product, ePurchaseFailure i_Reason)
{
    // The cast goes by number, so both enumerations must list the reasons in the same order.
    OniAPPurchaseFailed(tagged(i_Product), static_cast<ePurchaseFailureReason>(i_Reason));
}

void iAPManagerBase::OnIAP_PurchaseRestoreFailed(const Product& i_Product, ePurchaseFailure i_Reason)
{
    OniAPPurchaseRestoreFailed(tagged(i_Product), static_cast<ePurchaseFailureReason>(i_Reason));
}

iAPProduct iAPManagerBase::tagged(const Product& i_Product) const
{
    const auto started = m_InappTypes.find(i_Product.Definition.Id);
    // If A is started as "pack" and then B as "skin", a late answer for A still gets "pack"; a
    // product never started here gets "skin".
    return ToiAPProduct(i_Product).SetInappType(started == m_InappTypes.end() ? m_CurrInappType : started->second);
}

}  // namespace MirvaneSDKSlim
