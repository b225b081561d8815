#pragma once

#include "services/monetisation/networks/IMediationNetwork.h"

// What the units of every network share: the holder of the last request, and how a network's callbacks become its
// events. The relays go through the main-thread dispatcher, and keep the game silent while an ad fills the screen.
namespace MirvaneSDKSlim {

/// The holder that a unit reports on. Until a request brings one, events reach nobody.
template <class Events>
class HeldEvents {
public:
    Events* operator->() { return m_Requested ? m_Requested : &m_Own; }
    void Hold(Events& i_Events) { m_Requested = &i_Events; }

    /// Lets a simulation that no request preceded reach the permanent listeners.
    void Prepare(const Events& i_Global)
    {
        if (m_Requested)
            return;
        m_Own.InjectCallBacks(i_Global, true);
        Hold(m_Own);
    }

private:
    Events m_Own;
    Events* m_Requested = nullptr;
};

class BannerUnit : public IBanner {
protected:
    void prepareSimulation();
    void onDestroyed();

    HeldEvents<BannerEvents> m_BannerEventsDummy;
};

class InterstitialUnit : public IInterstitial {
public:
    std::string AndroidPlacementId = "interstitial_android";  ///< Stands in for the placement "None".
    std::string IOSPlacementId = "interstitial_ios";

    const std::string& PlatformPlacementId() const { return AndroidPlacementId; }

protected:
    void prepareSimulation();
    void onClicked() { m_Clicked = true; }
    void onDisplayed();
    void relayClosed();

    HeldEvents<InterstitialEvents> m_InterstitialEventsDummy;
    bool m_Clicked = false;
};

class RewardVideoUnit : public IRewardVideo {
protected:
    void prepareSimulation();
    void onClicked() { m_Clicked = true; }
    void onDisplayed();
    void onRewardReceived();
    void relayClosed();
    void relayFailed(const IAdNetworkError& i_Error);

    HeldEvents<RewardVideoEvents> m_RewardVideoEventsDummy;
    bool m_Clicked = false;
    bool m_IsRVSuccess = false;  ///< From the reward to the close that reports it.
};

}  // namespace MirvaneSDKSlim
