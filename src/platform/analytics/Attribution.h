#pragma once

#include "engine/base/Action.h"
#include "platform/analytics/Parameters.h"

namespace platform {

enum class eMediationNetwork { Max };
enum class eAppStore { Google };

/// What one ad impression earned.
struct AdRevenue {
    std::string MonetizationNetwork;
    eMediationNetwork MediationNetwork = eMediationNetwork::Max;
    std::string Currency;
    double Revenue = 0;
    TextParameters Extras;
};

/// The service that ties installs, purchases and ad revenue to the campaign that brought the player.
/// Its callbacks come on the main thread, in a later frame.
class Attribution {
public:
    using TextCallback = engine::Action<const std::string&>;

    struct ConversionListener {
        TextCallback OnConversionData;
        TextCallback OnConversionError;
        TextCallback OnAppOpenAttribution;
        TextCallback OnAppOpenError;
    };

    struct PurchaseConnector {
        eAppStore Store = eAppStore::Google;
        bool IsSandbox = false;
        bool LogsSubscriptions = false;
        bool LogsInAppPurchases = false;
        TextCallback OnValidationInfo;
    };

    struct Purchase {
        std::string PublicKey;
        std::string Signature;
        std::string Data;
        std::string Price;
        std::string Currency;
    };

    virtual ~Attribution() = default;

    virtual std::string Version() const = 0;
    virtual void SetDebug(bool i_IsOn) = 0;
    virtual void Initialize(const std::string& i_DeveloperKey, const std::string& i_AppId,
                            ConversionListener i_Listener) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& i_Name, const TextParameters& i_Parameters) = 0;
    /// Writes to the service's own log.
    virtual void Log(const std::string& i_Topic, const std::string& i_Text) = 0;

    /// Builds the purchase connector and has it observe the store's transactions.
    virtual void ObserveTransactions(PurchaseConnector i_Connector) = 0;
    virtual void SetValidationSandbox(bool i_IsOn) = 0;
    virtual void ValidateAndSendPurchase(const Purchase& i_Purchase, TextCallback i_OnAnswer) = 0;

    /// The ad-revenue connector works whether or not the service itself has been started.
    virtual void StartAdRevenue(const std::vector<std::string>& i_RevenueTypes) = 0;
    virtual void LogAdRevenue(const AdRevenue& i_Revenue) = 0;
};

}  // namespace platform
