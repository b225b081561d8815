#pragma once

#include "engine/base/Action.h"
#include "engine/base/Describe.h"

#include <vector>

namespace UCM {

/// Tracking permission, the data-protection window, and the consent-management platform.
BOOST_DEFINE_ENUM_CLASS(eConsentStep, ATT, GDPR, CMP)

/// Asks for the player's consent, once for each installation. Its steps are listed in config/UserConsentSettings.json.
class UserConsentManager {
public:
    /// Throws DataError when the settings are missing or lack a required step.
    UserConsentManager();
    /// Made on first use.
    static UserConsentManager* Instance();

    /// Runs the steps one after the other. When none has to wait, the callback runs before this returns.
    void StartFlow(engine::Action<> i_OnFlowFinished);
    /// False until the player has agreed.
    bool GdprConsent() const;

private:
    void runStepsFrom(std::size_t i_First, engine::Action<> i_OnFlowFinished);

    std::vector<eConsentStep> m_Steps;
};

}  // namespace UCM
