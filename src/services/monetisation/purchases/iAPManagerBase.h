#pragma once

#include "framework/core/Singleton.h"
#include "platform/store/Store.h"
#include "services/monetisation/purchases/iAPProduct.h"

#include <map>

namespace MirvaneSDKSlim {

class iAPManager;

/// Stands between the store and the game. A StoreListener on its object is wired to the two entry points.
/// Until a purchase is started, what the store delivers counts as restored.
class iAPManagerBase : public Singleton<iAPManager> {
public:
    static inline engine::StaticEvent<const iAPProduct&> OniAPPurchaseComplete;
    static inline engine::StaticEvent<const iAPProduct&> OniAPPurchaseRestoreComplete;
    static inline engine::StaticEvent<const iAPProduct&, ePurchaseFailureReason> OniAPPurchaseFailed;
    static inline engine::StaticEvent<const iAPProduct&, ePurchaseFailureReason> OniAPPurchaseRestoreFailed;

    /// Keeps the in-app type of the purchase before.
    void InitiatePurchase(const std::string& i_ProductId);
    void InitiatePurchase(const std::string& i_ProductId, std::string i_InappType);
    /// Does nothing where the store cannot be asked to restore.
    void InititateRestore();
    void SetIsRestore(bool i_Value) { m_IsRestore = i_Value; }

    /// Both ignore a null product. The store hears of a delivery only once all that it granted is on the disk.
    void OnPurchaseComplete(const platform::Product* i_Product);
    void OnPurchaseFailed(const platform::Product* i_Product, platform::ePurchaseFailure i_Reason);

    // For authoring: the listener is part of the built scene, so only its removal does anything.
    static constexpr const char* k_IAPListenerType = "StoreListener";
    static inline int s_TryAdddIAPListenerCount = 0;
    void AddIAPListener() {}
    void RemoveIAPListener();
    static void DeleteIAPPlugins(bool /*i_IsForce*/) {}
    static std::string_view m_AdsDetailsStatus() { return "Store purchasing is compiled in"; }

protected:
    virtual void OnIAP_PurchaseComplete(const platform::Product& i_Product);
    virtual void OnIAP_PurchaseRestoreComplete(const platform::Product& i_Product);
    virtual void OnIAP_PurchaseFailed(const platform::Product& i_Product, platform::ePurchaseFailure i_Reason);
    virtual void OnIAP_PurchaseRestoreFailed(const platform::Product& i_Product, platform::ePurchaseFailure i_Reason);
    /// The store may deliver one transaction more than once.
    virtual void ProcessPurchasedProduct(const platform::Product& /*i_Product*/, bool /*i_IsRestore*/) {}

private:
    /// With the in-app type that its own purchase was started with, else with that of the last one started.
    iAPProduct tagged(const platform::Product& i_Product) const;

    bool m_IsRestore = true;
    std::string m_CurrInappType;
    /// The type that each product's purchase was started with: another purchase may start before one is delivered.
    std::map<std::string, std::string, std::less<>> m_InappTypes;
};

}  // namespace MirvaneSDKSlim
