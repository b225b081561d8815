#pragma once

#include "platform/analytics/Parameters.h"

namespace platform {

enum class eProgressionStatus { Start, Complete, Fail };

/// The analytics service that counts design events ("a:b:c") and the player's way through the levels.
class DesignAnalytics {
public:
    /// The game and studio under which one platform's data is filed.
    struct SelectedGame {
        std::string Platform;
        std::string Game;
        std::optional<std::string> Studio;
    };

    struct Settings {
        std::vector<std::string> CustomDimensions01, CustomDimensions02, CustomDimensions03;
        bool UsesBuildNumber = false;
        bool SubmitsErrors = false;
        bool SubmitsAverageFps = false;
        bool SubmitsCriticalFps = false;
        bool LogsInBuilds = true;
        bool LogsInEditor = true;
        int MaxErrorCount = 0;  ///< Exceptions beyond this many in a run are not sent.
        std::vector<SelectedGame> SelectedGames;
    };

    Settings m_Settings;  ///< To be filled before Initialize.

    virtual ~DesignAnalytics() = default;

    virtual void Initialize() = 0;
    /// The custom fields may be null.
    virtual void SendDesignEvent(const std::string& i_Name, float i_Value, const Parameters* i_CustomFields) = 0;
    virtual void SendProgressionEvent(eProgressionStatus i_Status, const std::string& i_Progression) = 0;
    virtual void SendException(const std::string& i_Message, const std::string& i_StackTrace) = 0;
};

}  // namespace platform
