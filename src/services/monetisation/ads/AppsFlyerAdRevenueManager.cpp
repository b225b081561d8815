/*
 * Forwards paid ad impressions from the mediation service to the attribution service. StartHook
 * switches on revenue reporting, and the enable and disable hooks attach and detach one handler on
 * four ad formats. That handler turns each impression into a report and logs it at once, keeping
 * no state here.
 */
#include "services/monetisation/ads/AppsFlyerAdRevenueManager.h"

#include "engine/scene/Services.h"
#include "platform/ads/AdMediation.h"
#include "platform/analytics/Attribution.h"

using engine::Services;

namespace {

// Enabling and disabling both walk this list, so a format added here is subscribed and
// unsubscribed alike. The pointers refer to objects reached through the mediation service, which
// are not owned here.
std::array<platform::AdCallbacks*, 4> allFormats()
{
    auto& mediation = Services::Get<platform::AdMediation>();
    return {&mediation.Interstitials(), &mediation.RewardedVideos(), &mediation.Banners(),
            &mediation.MediumRectangles()};
}

}  // namespace

void AppsFlyerAdRevenueManager::StartHook()
{
    Services::Get<platform::Attribution>().StartAdRevenue({});
}

void AppsFlyerAdRevenueManager::EnableHook()
{
    for (platform::AdCallbacks* format : allFormats())
        format->OnRevenuePaid.Add(this, &AppsFlyerAdRevenueManager::onRevenuePaid);
}

void AppsFlyerAdRevenueManager::DisableHook()
{
    for (platform::AdCallbacks* format : allFormats())
        format->OnRevenuePaid.Remove(this, &AppsFlyerAdRevenueManager::onRevenuePaid);
}

// Revenue is passed on unconverted and labelled as dollars, so the impression's amount must
// already be in that currency.
void AppsFlyerAdRevenueManager::onRevenuePaid(const std::string&, const platform::AdImpression& i_Impression)
{
    const platform::AdRevenue report{.MonetizationNetwork = i_Impression.NetworkName,
                                     .MediationNetwork = platform::eMediationNetwork::Max,
                                     .Currency = "USD",
                                     .Revenue = i_Impression.Revenue,
                                     .Extras = {{"country", "USA"},
                                                {"network_name", i_Impression.NetworkName},
                                                {"ad_unit", i_Impression.AdUnitId},
                                                {"ad_type", i_Impression.Format},
                                                {"placement", i_Impression.NetworkPlacement}}};
    Services::Get<platform::Attribution>().LogAdRevenue(report);
}
