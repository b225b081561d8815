#pragma once

#include "services/monetisation/networks/MAXUnits.h"
#include "services/monetisation/networks/NetworkOf.h"

namespace MirvaneSDKSlim {

/// The live network, over the platform's ad mediation. Its units start one by one, to spread the load after launch.
class MAXMediation final : public NetworkOf<MAXBanner, MAXInterstitial, MAXRewardVideo> {
public:
    int m_DelayInit = 5;  ///< Seconds from the service's start to that of the first unit.

    void Init(engine::Action<> i_InitializedCallback) override;
    void ShowMediationDebugger() override;

private:
    void onSdkInitializedEvent();
};

}  // namespace MirvaneSDKSlim
