/*
 * Fits a panel to the safe area through its anchors and to the banner through its lower offset, so
 * the two add up. The anchors are set once, at creation. The offset is worked out anew on
 * enabling, shortly after creation, and whenever a banner is shown or hidden. The simulated phone
 * is shared by all instances, and a change of it reaches only panels created afterwards.
 */
#include "framework/presentation/layout/SafeArea.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Services.h"
#include "engine/ui/Canvas.h"
#include "framework/core/flow/GameManager.h"
#include "platform/ads/AdMediation.h"
#include "services/monetisation/ads/AdsManager.h"

namespace MirvaneSDKSlim {

using namespace engine;

namespace {

using SimDevice = SafeArea::SimDevice;

constexpr float c_SETTLE_SECONDS = 0.1f;
// Indexed by SimDevice, so the order must match the enum. The length also sets where
// SimulateDevice wraps round: from iPhoneXsMax, (2 + 1) % 3 leads back to None.
constexpr std::array<std::string_view, 3> c_DEVICE_NAMES{"None", "iPhoneX", "iPhoneXsMax"};

// Pixels, held upright.
constexpr Vec2Int c_IPHONE_X{1125, 2436};
constexpr Vec2Int c_IPHONE_XS_MAX{1242, 2688};
constexpr Vec2Int c_IPHONE_XR{828, 1792};
constexpr float c_NOTCH = 132;
constexpr float c_HOME_BAR = 102;
constexpr float c_HOME_BAR_VERSION_2 = 157;
constexpr float c_HOME_BAR_LANDSCAPE = 63;

// Insets are taken as shares of the phone's size and applied to the real screen, so a window of
// another size gets them in proportion. Upright, an iPhoneX with Version1 on a screen of its own
// size starts at 102 and is 2436 - 132 - 102 = 2202 high, which ends 132 below the top.
Rect simulatedSafeArea(Vec2 i_Phone, eSafeAreaVersion i_Version)
{
    const Vec2 screen = Screen::Size();
    if (screen.x > screen.y) {
        const Vec2 phone(i_Phone.y, i_Phone.x);
        // On its side, the phone loses the notch's width left and right: 2436 - 2 * 132 = 2172
        // remains.
        return {Vec2(c_NOTCH, c_HOME_BAR_LANDSCAPE) / phone * screen,
                (phone - Vec2(2 * c_NOTCH, c_HOME_BAR_LANDSCAPE)) / phone * screen};
    }
    const float bottom = i_Version == eSafeAreaVersion::Version1 ? c_HOME_BAR : c_HOME_BAR_VERSION_2;
    return {Vec2(0, bottom) / i_Phone * screen, (i_Phone - Vec2(0, c_NOTCH + c_HOME_BAR)) / i_Phone * screen};
}

}  // namespace

void SafeArea::SimulateDevice()
{
    Sim = static_cast<SimDevice>((static_cast<size_t>(*Sim) + 1) % c_DEVICE_NAMES.size());
}

std::string SafeArea::CurrentSimulateDevice()
{
    return std::string("Simulate Device: ").append(c_DEVICE_NAMES[static_cast<size_t>(*Sim)]);
}

void SafeArea::ValidateHook()
{
    // Overrides whatever type was chosen.
    if (OnlyTop)
        m_SafeAreaType = eSafeAreaType::OnlyTop;
    m_RootCanvas = Owner()->GetInParents<Canvas>();
}

void SafeArea::CreateHook()
{
    Panel = Get<RectTransform>();
    if (!Panel)
        return Owner()->Destroy();
    ApplySafeArea(GetSafeArea());
    CallLater("onBannerVisibilityChanged", c_SETTLE_SECONDS, &SafeArea::onBannerVisibilityChanged);
}

void SafeArea::EnableHook()
{
    GameManager::OnScreenChanged.Add(this, &SafeArea::onScreenChanged);
    AdsManager::OnBannerShown.Add(this, &SafeArea::onBannerVisibilityChanged);
    AdsManager::OnBannerHidden.Add(this, &SafeArea::onBannerVisibilityChanged);
    onBannerVisibilityChanged();
}

void SafeArea::DisableHook()
{
    GameManager::OnScreenChanged.Remove(this, &SafeArea::onScreenChanged);
    AdsManager::OnBannerShown.Remove(this, &SafeArea::onBannerVisibilityChanged);
    AdsManager::OnBannerHidden.Remove(this, &SafeArea::onBannerVisibilityChanged);
}

Rect SafeArea::GetSafeArea() const
{
    if (*Sim == SimDevice::None || !Runtime::IsDevelopment())
        return Screen::SafeArea();
    return simulatedSafeArea(*Sim == SimDevice::iPhoneX ? c_IPHONE_X : c_IPHONE_XS_MAX, Version);
}

void SafeArea::ApplySafeArea(const Rect& i_Area)
{
    // With IsWork off, a wide area follows the upright rules.
    const bool isLandscape = i_Area.Size.x > i_Area.Size.y && m_LandscapeMode.IsWork;
    // Decides for one edge, top or bottom. In landscape, ConformY of that mode settles both edges
    // alike and the type is not consulted; upright, the type must also name the edge, so None
    // keeps neither.
    const auto keeps = [&](eSafeAreaType i_Edge) {
        return isLandscape ? m_LandscapeMode.ConformY
                           : ConformY && (m_SafeAreaType == i_Edge || m_SafeAreaType == eSafeAreaType::TopAndBottom);
    };
    const bool keepsSides = isLandscape ? m_LandscapeMode.ConformX : ConformX;
    const Vec2 min = i_Area.Min / Vec2(Screen::Size());
    const Vec2 max = i_Area.Max() / Vec2(Screen::Size());
    // An edge that is not kept goes to the screen's border, 0 or 1. For the upright iPhoneX above,
    // keeping both gives 102 / 2436 = 0.042 and 2304 / 2436 = 0.946.
    Panel->SetAnchors({keepsSides ? min.x : 0, keeps(eSafeAreaType::OnlyBottom) ? min.y : 0},
                      {keepsSides ? max.x : 1, keeps(eSafeAreaType::OnlyTop) ? max.y : 1});
}

void SafeArea::onBannerVisibilityChanged()
{
    // Without a rectangle CreateHook has given up early, but the enable hook and banner events
    // lead here too.
    if (!Panel)
        return;
    float lift = 0;
    if (m_IsBannerOffset && !AdsManager::IsInstanceNull() && AdsManager::Instance()->IsBannerVisible()) {
        const auto& mediation = Services::Get<platform::AdMediation>();
        // Height times density gives pixels, and the root canvas's scale turns those into canvas
        // units: 50 * 3 / 1.5 = 100.
        lift = mediation.AdaptiveBannerHeight() * mediation.ScreenDensity() / m_RootCanvas->Root()->ScaleFactor();
    }
    // Written even when the lift is 0, so a lower offset set by hand does not last.
    Panel->SetOffsetMin({Panel->OffsetMin().x, lift});
}

void SafeArea::onScreenChanged(int i_Width, int i_Height)
{
    // Ordered by length, so that a turned phone is still recognised. An iPhone XR has the
    // proportions of the XsMax and shares its simulation; any other size ends a simulation chosen
    // by hand.
    const Vec2Int upright(std::min(i_Width, i_Height), std::max(i_Width, i_Height));
    const bool isLarge = upright == c_IPHONE_XS_MAX || upright == c_IPHONE_XR;
    Sim = upright == c_IPHONE_X ? SimDevice::iPhoneX : isLarge ? SimDevice::iPhoneXsMax : SimDevice::None;
}

}  // namespace MirvaneSDKSlim
