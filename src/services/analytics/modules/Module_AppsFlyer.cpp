/*
 * Connects the attribution service and sends it successful purchases. Starting the module
 * initializes the service, sets up the watching of store transactions, starts the service and only
 * then marks the module ready. From then on a single kind of event is translated and sent, with
 * its details as texts. LogPurchase is a separate path that hands a receipt over for validation.
 * The service's answers return through callbacks that just write to its log.
 */
#include "services/analytics/modules/Module_AppsFlyer.h"

#include "engine/base/Log.h"
#include "engine/scene/Services.h"
#include "platform/analytics/Attribution.h"
#include "services/analytics/modules/ModuleUtils.h"
#include "services/analytics/names/EventsNamesDefault.h"

namespace MirvaneSDKSlim::Analytics {
namespace {

platform::Attribution& service()
{
    return engine::Services::Get<platform::Attribution>();
}

}  // namespace

void Module_AppsFlyer::LogPurchase(const std::string& i_ProductName, const std::string& i_CurrencyCode,
                                   const std::string& i_Price, const std::string&,
                                   const std::string& i_AndroidPurchaseDataJson,
                                   const std::string& i_AndroidPurchaseSignature, const std::string& i_AndroidPublicKey)
{
    engine::Log::Info("[AppsFlyer] Sending purchase event for {}", i_ProductName);
    service().SetValidationSandbox(true);
    // The fields are filled by position, in a different order from this method's parameters. They
    // are all passed strings, so the compiler wouldn't notice two of them swapped.
    service().ValidateAndSendPurchase(
        {i_AndroidPublicKey, i_AndroidPurchaseSignature, i_AndroidPurchaseDataJson, i_Price, i_CurrencyCode},
        {this, &Module_AppsFlyer::didReceivePurchaseRevenueValidationInfo});
}

void Module_AppsFlyer::onServiceStartImpl()
{
    if (m_IsModuleInit)
        return;
    // The module stays unready, so its events are dropped. The base class has already counted this
    // start, and another one wouldn't get here.
    if (m_AppsFlyerConfig.m_ID.empty())
        return engine::Log::Error("Can't initialize AppsFlyer because ID is Empty or Null");

    service().SetDebug(true);
    // The four callbacks are handed over before Start, so they are in place when the service
    // begins its work.
    service().Initialize(m_AppsFlyerConfig.m_ID, m_AppsFlyerConfig.StoreID(),
                         {.OnConversionData{this, &Module_AppsFlyer::onConversionDataSuccess},
                          .OnConversionError{this, &Module_AppsFlyer::onConversionDataFail},
                          .OnAppOpenAttribution{this, &Module_AppsFlyer::onAppOpenAttribution},
                          .OnAppOpenError{this, &Module_AppsFlyer::onAppOpenAttributionFailure}});
    // Results for transactions the service observes itself arrive at the same callback as those of
    // LogPurchase.
    service().ObserveTransactions(
        {.Store = platform::eAppStore::Google,
         .IsSandbox = true,
         .LogsSubscriptions = true,
         .LogsInAppPurchases = true,
         .OnValidationInfo{this, &Module_AppsFlyer::didReceivePurchaseRevenueValidationInfo}});
    service().Start();
    // Set after Start, so that canSendEvent lets no event through to a service that isn't running.
    // It precedes onInitialized so that an override there finds the module ready.
    m_IsModuleInit = true;
    onInitialized();
    engine::Log::Info("AppsFlyer SDK Version: {}", service().Version());
}

void Module_AppsFlyer::onSendEventImpl(const std::string& i_EventName, const DynamicDataBase&, GADataContainer*,
                                       const DetailList& i_Details)
{
    // Compares the untranslated name, so it has to come before convertEvent. Other events are
    // ignored without a log entry, and so is a purchase that comes before the module is ready:
    // nothing is queued here.
    if (i_EventName != EventsNamesDefault::k_Name_iAP_PaymentSucceed.Name || !canSendEvent(i_EventName))
        return;
    const std::string name = convertEvent(i_EventName, i_Details);
    // Uses the text dictionary, so numbers and bools are sent as texts too.
    service().SendEvent(name, ModuleUtils::StringObjectPairToDictionaryStringString(i_Details));
}

void Module_AppsFlyer::onConversionDataSuccess(const std::string& i_ConversionData)
{
    // The label differs from this method's name, so look for the label when searching the log.
    service().Log("didReceiveConversionData", i_ConversionData);
}

void Module_AppsFlyer::onConversionDataFail(const std::string& i_Error)
{
    service().Log("didReceiveConversionDataWithError", i_Error);
}

void Module_AppsFlyer::onAppOpenAttribution(const std::string& i_AttributionData)
{
    service().Log("onAppOpenAttribution", i_AttributionData);
}

void Module_AppsFlyer::onAppOpenAttributionFailure(const std::string& i_Error)
{
    service().Log("onAppOpenAttributionFailure", i_Error);
}

// Serves both LogPurchase and the observed transactions; the log entry doesn't say which of them
// an answer belongs to.
void Module_AppsFlyer::didReceivePurchaseRevenueValidationInfo(const std::string& i_ValidationInfo)
{
    service().Log("didReceivePurchaseRevenueValidationInfo", i_ValidationInfo);
}

}  // namespace MirvaneSDKSlim::Analytics
