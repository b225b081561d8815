#pragma once

#include "engine/ui/Text.h"
#include "framework/core/Sdk.h"

namespace MirvaneSDKSlim {

/// A panel that drives the ads by hand. It hides its own object until a quick series of taps opens it.
class AdsDebugButtons final : public engine::Component {
public:
    int ClickCounterDefault = 6;          ///< The taps that open it.
    float AllowedLastClickDeltaTime = 2;  ///< The longest pause inside a series, in real seconds.
    int ClickCounter = -1;                ///< The taps still missing.
    std::string m_ForceDummyAdsFormat;    ///< Unless set, the label's own text. "{0}" stands for the flag.
    engine::Ref<engine::Text> ForceDummyAds;

    /// Counts a tap, unless the settings store has the test suite switched off.
    void TryOpenTestSuiteClicked();
    void Close();

    void ShowMediationDebugPanel();
    void ToggleForceDummyAds(engine::Text* i_Text);

    void TestShowBanner();
    void TestFailBanner();
    void TestHideBanner();
    void TestDestroyBanner();
    void TestLoadInterstitial();
    void TestShowInterstitial();
    void TestFailInterstitial();
    void TestShowRewardVideo();
    void TestFailShowRewardVideo();

private:
    void CreateHook() override;
    void EnableHook() override { showDummyFlag(ForceDummyAds); }

    double m_TimeFromLastClickDelta() const;
    void open();
    void showDummyFlag(engine::Text* o_Label) const;

    double m_TimeFromLastClick = -1;  ///< Negative before the first tap.
};

}  // namespace MirvaneSDKSlim
