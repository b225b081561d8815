#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace MirvaneSDKSlim {

enum class eSafeAreaVersion { Version1, Version2 };
enum class eSafeAreaType { None, OnlyTop, OnlyBottom, TopAndBottom };

/// Anchors its rectangle, which should fill its parent, inside the screen's safe area as that is at its creation, and
/// can keep its lower edge above the banner. Without a rectangle it destroys its object.
class SafeArea final : public engine::Component {
public:
    enum class SimDevice { None, iPhoneX, iPhoneXsMax };

    /// The rules where the safe area is wider than high.
    struct LandscapeModeData {
        bool IsWork = true;
        bool ConformX = true;
        bool ConformY = false;
    };

    /// The phone whose notch a development build pretends to have. A window of that phone's size selects it.
    static inline engine::PerRun<SimDevice> Sim;
    /// Steps to the next simulated phone.
    static void SimulateDevice();
    static std::string CurrentSimulateDevice();

    eSafeAreaVersion Version = eSafeAreaVersion::Version1;
    bool ConformX = false;
    bool ConformY = true;
    bool OnlyTop = false;  ///< Short for the type OnlyTop.
    eSafeAreaType m_SafeAreaType = eSafeAreaType::TopAndBottom;
    bool m_IsBannerOffset = false;
    LandscapeModeData m_LandscapeMode;

private:
    void ValidateHook() override;
    void CreateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    engine::Rect GetSafeArea() const;
    void ApplySafeArea(const engine::Rect& i_Area);
    void onBannerVisibilityChanged();
    void onScreenChanged(int i_Width, int i_Height);

    engine::Ref<engine::RectTransform> Panel;
    engine::Ref<engine::Canvas> m_RootCanvas;
};

}  // namespace MirvaneSDKSlim
