/*
 * Implements three analytics interfaces without their real services. Calls go into each class's
 * own CallLog, while answers wait in LateAnswers until they are due. Public fields let a caller
 * provoke failures; the answers read them only when they run, so they can still be set between a
 * request and its answer.
 */
#pragma once

#include "platform/LateAnswers.h"
#include "platform/analytics/Attribution.h"
#include "platform/analytics/CallLog.h"
#include "platform/analytics/DesignAnalytics.h"
#include "platform/analytics/SessionAnalytics.h"

// The local analytics services. Each writes the calls that it gets to its own file, leaving out keys and signatures.
namespace platform {

class LocalDesignAnalytics final : public DesignAnalytics {
public:
    void Initialize() override;
    void SendDesignEvent(const std::string& i_Name, float i_Value, const Parameters* i_CustomFields) override;
    void SendProgressionEvent(eProgressionStatus i_Status, const std::string& i_Progression) override;
    void SendException(const std::string& i_Message, const std::string& i_StackTrace) override;

private:
    CallLog m_Log{"GameAnalytics"};
    // Errors written so far; SendException() stops at the limit in m_Settings.
    int m_ErrorCount = 0;
};

class LocalSessionAnalytics final : public SessionAnalytics {
public:
    // Activation makes Activate() throw, and DeviceId makes RequestDeviceId() answer with none.
    // Only one can be set at a time.
    enum class eFault { None, Activation, DeviceId };

    eFault m_Fault = eFault::None;

    void Activate(const Configuration& i_Configuration) override;
    void RequestDeviceId(engine::Action<std::optional<std::string>> i_OnAnswer) override;
    void ReportEvent(const std::string& i_Name, const Parameters& i_Parameters) override;
    void FlushEvents() override { m_Log.Write("flush"); }
    void PauseSession() override { m_Log.Write("pause"); }
    void ResumeSession() override { m_Log.Write("resume"); }
    void ReportError(const std::string& i_Condition, const std::string& i_StackTrace) override;

private:
    CallLog m_Log{"AppMetrica"};
    // Its callbacks use this object, so they must not run after it is gone.
    LateAnswers m_Answers;
};

/// Takes every install for one that no campaign brought, and every purchase for valid.
class LocalAttribution final : public Attribution {
public:
    // Read when the answer of Start() runs: true calls OnConversionError, false OnConversionData.
    bool m_FailsConversion = false;

    std::string Version() const override { return "local"; }
    void SetDebug(bool i_IsOn) override;
    void Initialize(const std::string& i_DeveloperKey, const std::string& i_AppId,
                    ConversionListener i_Listener) override;
    void Start() override;
    void SendEvent(const std::string& i_Name, const TextParameters& i_Parameters) override;
    void Log(const std::string& i_Topic, const std::string& i_Text) override;
    void ObserveTransactions(PurchaseConnector i_Connector) override;
    void SetValidationSandbox(bool i_IsOn) override;
    void ValidateAndSendPurchase(const Purchase& i_Purchase, TextCallback i_OnAnswer) override;
    void StartAdRevenue(const std::vector<std::string>& i_RevenueTypes) override;
    void LogAdRevenue(const AdRevenue& i_Revenue) override;

private:
    CallLog m_Log{"AppsFlyer"};
    LateAnswers m_Answers;
    // Set by Initialize(); the answer of Start() uses whichever listener is here by then.
    ConversionListener m_Listener;
};

}  // namespace platform
