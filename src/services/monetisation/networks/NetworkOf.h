/*
 * Gives a mediation network its three ad units, looked up among its children by type. SetRefs has
 * to find them before the accessors are used, because those dereference without a check.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "services/monetisation/networks/IMediationNetwork.h"

namespace MirvaneSDKSlim {

/// A network whose units are the first of these three types among its children.
template <class BannerType, class InterstitialType, class RewardVideoType>
class NetworkOf : public IMediationNetwork {
public:
    IBanner& Banner() const final { return *m_Banner; }
    IInterstitial& Interstitial() const final { return *m_Interstitial; }
    IRewardVideo& RewardVideo() const final { return *m_RewardVideo; }

    void SetRefs() final
    {
        fill(m_Banner);
        fill(m_Interstitial);
        fill(m_RewardVideo);
    }

private:
    template <class Unit>
    void fill(engine::Ref<Unit>& io_Unit)
    {
        // A reference that is already set is kept, so calling SetRefs again searches only for
        // those still empty.
        if (!io_Unit)
            io_Unit = GetInChildren<Unit>();
    }

    engine::Ref<BannerType> m_Banner;
    engine::Ref<InterstitialType> m_Interstitial;
    engine::Ref<RewardVideoType> m_RewardVideo;
};

}  // namespace MirvaneSDKSlim
