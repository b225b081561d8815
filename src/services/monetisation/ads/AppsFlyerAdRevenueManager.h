#pragma once

#include "engine/scene/Component.h"

namespace platform {
struct AdImpression;
}

/// Reports what each ad impression earned to the attribution service.
class AppsFlyerAdRevenueManager final : public engine::Component {
private:
    void StartHook() override;
    void EnableHook() override;
    void DisableHook() override;

    void onRevenuePaid(const std::string& i_AdUnit, const platform::AdImpression& i_Impression);
};
