#pragma once

#include "services/analytics/modules/Module.h"

namespace MirvaneSDKSlim::Analytics::inline Modules {

struct Module_AppsFlyerConfig {
    std::string m_ID;  ///< The developer key; without one the module never becomes ready.
    bool m_IsIOSATT = false;
    std::string m_AppStoreId;
    std::string m_GooglePlayId;

    const std::string& StoreID() const { return m_GooglePlayId; }
    static bool IsIOS() { return false; }
};
BOOST_DESCRIBE_STRUCT(Module_AppsFlyerConfig, (), (m_ID, m_IsIOSATT, m_AppStoreId, m_GooglePlayId))

/// Starts the attribution service after consent, and sends it one event only: a completed purchase.
class Module_AppsFlyer : public Module {
public:
    Module_AppsFlyerConfig m_AppsFlyerConfig;

    eAnalyticsServices Service() const override { return eAnalyticsServices::AppsFlyer; }
    const char* ServiceDefineDirective() const override { return AnalyticsDirectives::k_ENABLE_APPSFLYER_DIRECTIVE; }
    std::vector<std::string> PluginDataPaths() const override { return {pluginPath("AppsFlyer")}; }

    /// Has the service validate a receipt, in its sandbox, and count the purchase.
    void LogPurchase(const std::string& i_ProductName, const std::string& i_CurrencyCode, const std::string& i_Price,
                     const std::string& i_TransactionId, const std::string& i_AndroidPurchaseDataJson,
                     const std::string& i_AndroidPurchaseSignature, const std::string& i_AndroidPublicKey);

private:
    void onServiceAwakeImpl(const InitializationDataBase&) override {}
    void onServiceStartImpl() override;
    void onSendEventImpl(const std::string& i_EventName, const DynamicDataBase&, GADataContainer*,
                         const DetailList& i_Details) override;

    void onConversionDataSuccess(const std::string& i_ConversionData);
    void onConversionDataFail(const std::string& i_Error);
    void onAppOpenAttribution(const std::string& i_AttributionData);
    void onAppOpenAttributionFailure(const std::string& i_Error);
    void didReceivePurchaseRevenueValidationInfo(const std::string& i_ValidationInfo);
};

}  // namespace MirvaneSDKSlim::Analytics::inline Modules
