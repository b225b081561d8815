#pragma once

#include "platform/LateAnswers.h"
#include "platform/ads/TestAdViews.h"

#include <map>
#include <optional>
#include <set>

namespace platform {

enum class eAdSupply {
    Fill,
    NoFill,        ///< Loads fail, and what was loaded is not ready.
    FailToDisplay  ///< Ads load, but showing them fails.
};

/// What the local formats share.
struct LocalAdSource {
    TestAdTemplates Templates;
    LateAnswers Answers;
    eAdSupply Supply = eAdSupply::Fill;
    bool IsInitialized = false;
    engine::Ref<TestAdCard> OpenCard;
    int ImpressionCount = 0;

    /// Why no ad can be had now, if none can.
    std::optional<AdError> Shortage() const;
    /// Answers a load a moment later, through the callbacks; the action runs first if it worked.
    void Load(AdCallbacks& io_Callbacks, const std::string& i_AdUnit, engine::Action<> i_OnLoaded);
    void Pay(AdCallbacks& io_Callbacks, AdImpression i_Impression);
};

class LocalFullscreenAds final : public FullscreenAds {
public:
    LocalFullscreenAds(LocalAdSource& io_Source, bool i_IsRewarded) : m_Source(io_Source), m_IsRewarded(i_IsRewarded) {}

    void Load(const std::string& i_AdUnit) override;
    bool IsReady(const std::string& i_AdUnit) const override;
    void Show(const std::string& i_AdUnit, const std::string& i_Placement) override;

    int LoadedCount() const { return static_cast<int>(m_Loaded.size()); }

private:
    void openCard(const std::string& i_AdUnit);

    LocalAdSource& m_Source;
    bool m_IsRewarded;
    std::set<std::string> m_Loaded;
};

/// A banner that cannot be filled stays on the screen with its last ad, and tries again at its next refresh.
class LocalBannerAds final : public BannerAds {
public:
    explicit LocalBannerAds(LocalAdSource& io_Source) : m_Source(io_Source) {}

    void Create(const std::string& i_AdUnit, eBannerPosition i_Position) override;
    void Destroy(const std::string& i_AdUnit) override;
    void Show(const std::string& i_AdUnit) override;
    void Hide(const std::string& i_AdUnit) override;
    void SetExtraParameter(const std::string& i_AdUnit, eParameterScope i_Scope, const std::string& i_Key,
                           const std::string& i_Value) override;
    void SetBackgroundColor(const std::string& i_AdUnit, engine::Color i_Color) override;
    void SetPlacement(const std::string& i_AdUnit, const std::string& i_Placement) override;

private:
    struct Banner {
        engine::Ref<TestBanner> View;
        eBannerPosition Position = eBannerPosition::BottomCenter;
        std::string Placement;
        float RefreshSeconds = 30;
    };

    void refresh(const std::string& i_AdUnit);

    LocalAdSource& m_Source;
    std::map<std::string, Banner> m_Banners;
};

/// Serves plainly labelled test ads, without the network. It needs the Reachability service.
class LocalAdMediation final : public AdMediation {
public:
    explicit LocalAdMediation(TestAdTemplates i_Templates) { m_Source.Templates = std::move(i_Templates); }

    void SetSupply(eAdSupply i_Supply) { m_Source.Supply = i_Supply; }

    void SetSdkKey(const std::string& i_Key) override { m_HasKey = !i_Key.empty(); }
    void SetUserConsent(bool i_IsGiven) override { m_HasConsent = i_IsGiven; }
    void SetDoNotSell(bool i_IsOn) override { m_IsDoNotSell = i_IsOn; }
    void Initialize() override;
    void ShowDebugger() override;

    FullscreenAds& Interstitials() override { return m_Interstitials; }
    FullscreenAds& RewardedVideos() override { return m_RewardedVideos; }
    BannerAds& Banners() override { return m_Banners; }
    AdCallbacks& MediumRectangles() override { return m_MediumRectangles; }

    float AdaptiveBannerHeight() const override;
    float ScreenDensity() const override;

    /// The text of the debugger's page.
    std::string Describe() const;

private:
    LocalAdSource m_Source;
    LocalFullscreenAds m_Interstitials{m_Source, false};
    LocalFullscreenAds m_RewardedVideos{m_Source, true};
    LocalBannerAds m_Banners{m_Source};
    AdCallbacks m_MediumRectangles;
    engine::Ref<MediationDebuggerPage> m_Debugger;
    bool m_HasKey = false;
    bool m_HasConsent = false;
    bool m_IsDoNotSell = false;
};

}  // namespace platform
