#pragma once

#include "engine/base/Action.h"
#include "platform/analytics/Parameters.h"

namespace platform {

/// The analytics service that takes named events and groups them by the player's visits.
class SessionAnalytics {
public:
    struct Configuration {
        std::string ApiKey;
        int SessionTimeoutSeconds = 0;
        bool Logs = false;
        bool HandlesFirstActivationAsUpdate = false;
        bool SendsStatistics = false;
        bool TracksRevenue = false;
    };

    virtual ~SessionAnalytics() = default;

    /// Throws std::runtime_error when the service cannot start.
    virtual void Activate(const Configuration& i_Configuration) = 0;
    /// Answers in a later frame; with none after an error.
    virtual void RequestDeviceId(engine::Action<std::optional<std::string>> i_OnAnswer) = 0;
    virtual void ReportEvent(const std::string& i_Name, const Parameters& i_Parameters) = 0;
    virtual void FlushEvents() = 0;
    virtual void PauseSession() = 0;
    virtual void ResumeSession() = 0;
    virtual void ReportError(const std::string& i_Condition, const std::string& i_StackTrace) = 0;
};

}  // namespace platform
