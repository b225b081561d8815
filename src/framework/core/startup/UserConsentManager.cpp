/*
 * Loads the list of consent steps and walks it, asking the player where an answer is still due.
 * runStepsFrom stops at such a step, and the answer's callback stores the result and resumes with
 * the next one. The finishing callback is therefore held back until the platform has answered.
 */
#include "framework/core/startup/UserConsentManager.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Serialize.h"
#include "engine/scene/Services.h"
#include "engine/storage/Prefs.h"
#include "framework/core/utils/CollectionExtensions.h"
#include "platform/consent/Consent.h"

using namespace engine;

namespace UCM {
namespace {

constexpr std::string_view k_Settings = "config/UserConsentSettings.json";
constexpr std::string_view k_Answer = "cons";

/// Tracking permission is another platform's; either of the other two steps takes the player's one answer.
bool isDue(eConsentStep i_Step)
{
    return i_Step != eConsentStep::ATT && !Prefs::Has(k_Answer);
}

}  // namespace

UserConsentManager::UserConsentManager()
{
    if (!Assets::Exists(k_Settings))
        throw DataError(std::string(k_Settings) +
                        ": [Pelgra User Consent Manager] Can't find User Consent Settings under Resources folder!");
    const Json settings = Assets::LoadJson(k_Settings);
    settings.AllowOnly({"Steps"});
    ReadJson(settings["Steps"], m_Steps);
    settings.Expect(
        sdk::Contains(m_Steps, eConsentStep::GDPR) && sdk::Contains(m_Steps, eConsentStep::CMP), "Steps",
        "[Pelgra User Consent Manager] Can't find GDPR or CMP step in User Consent Settings! They are necessary!");
}

UserConsentManager* UserConsentManager::Instance()
{
    return &Services::Get<UserConsentManager>();
}

void UserConsentManager::StartFlow(Action<> i_OnFlowFinished)
{
    runStepsFrom(0, std::move(i_OnFlowFinished));
}

bool UserConsentManager::GdprConsent() const
{
    return Prefs::GetInt(k_Answer) > 0;
}

void UserConsentManager::runStepsFrom(size_t i_First, Action<> i_OnFlowFinished)
{
    for (size_t step = i_First; step < m_Steps.size(); ++step) {
        if (isDue(m_Steps[step])) {
            Services::Get<platform::Consent>().Ask([this, step, i_OnFlowFinished](bool i_IsGiven) {
                // Must be stored before the walk resumes, since isDue looks for this key;
                // otherwise the next step would ask again.
                Prefs::SetInt(k_Answer, i_IsGiven ? 1 : 0);
                runStepsFrom(step + 1, i_OnFlowFinished);
            });
            // The lambda takes over the remaining steps, so going on with the loop here would run
            // them twice.
            return;
        }
        Log::Info("{} is skipped!", EnumName(m_Steps[step]));
    }
    Log::Info("UCM flow finished!");
    i_OnFlowFinished();
}

}  // namespace UCM
