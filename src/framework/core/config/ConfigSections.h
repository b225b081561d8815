#pragma once

#include "engine/scene/Template.h"
#include "framework/presentation/coins/EarnObjectUIAnimData.h"
#include "framework/presentation/collectables/CollectableData.h"
#include "platform/device/Haptics.h"

#include <map>

// The framework's sections of GameConfig. Durations are seconds.
namespace MirvaneSDKSlim {

inline namespace Collectable {
struct AnimationData;
}

/// Every gate is closed in a release build, whatever the asset says.
struct DebugVariablesEditorBase {
    bool m_DebugMode = false;
    bool m_GodMode = false;
    bool m_EmulateLowFPS = false;
    engine::Vec2Int LowFPSValues;
    bool m_ShowFPSCounter = false;
    bool m_ShowGameLoopButtons = false;
    bool m_ShowMediationTester = false;

    // Templates are code, so the scene's builder hands them in.
    engine::Template IphoneXDiagramCorvel;
    engine::Template AdsDebugButtonsCorvel;
    engine::Template FPSCounterCorvel;
    engine::Template GameLoopButtonsCorvel;
    engine::Template MediationTesterCorvel;

    bool DebugMode() const;
    bool GodMode() const { return DebugMode() && m_GodMode; }
    bool EmulateLowFPS() const { return DebugMode() && m_EmulateLowFPS; }
    bool ShowAdsDebugButtons() const { return DebugMode(); }
    bool ShowFPSCounter() const { return DebugMode() && m_ShowFPSCounter; }
    bool ShowGameLoopButtons() const { return DebugMode() && m_ShowGameLoopButtons; }
    bool ShowMediationTester() const { return DebugMode() && m_ShowMediationTester; }
    void SetShowGameLoopButtons(bool i_Value) { m_ShowGameLoopButtons = i_Value; }
    void SetShowMediationTester(bool i_Value) { m_ShowMediationTester = i_Value; }

    /// Creates each debug tool whose gate is open and whose template is set.
    void InitOnGameManagerAwakeEvent() const;
    /// Restores the frame rate once the emulation is off.
    void OnEmulateLowFPSChange() const;
};

struct JoystickData {
    bool IsShowVisuals = false;
    bool IsStatic = false;
    bool IsResetDirection = false;
    float Radius = 120;  ///< Inches.
    float HandleRadiusMultiplier = 0.25f;
};

struct InputVariablesEditorBase {
    engine::Vec2 DragSensitivity{1, 1};
    bool IsUseJoystick = false;
    bool UseLegacy = true;
    JoystickData Joystick;
    bool CalculateMultiTouch = false;
};

struct HUDVariablesEditorBase {
    /// The single-coin path, used while IsUseCollectables is off.
    struct EarnObjectData {
        std::map<eCoinSenderType, Animation::EarnObjectUIAnimData> EarnObjectUIAnimData;
        bool IsPlayHapticsOnReceive = true;
        platform::eHaptic ReceivedHaptics = platform::eHaptic::Selection;
        platform::eHaptic EarningCompleteHaptics = platform::eHaptic::MediumImpact;
        float HapticsCooldown = 0.3f;

        /// Null when there is no Default entry.
        const Animation::EarnObjectUIAnimData* DefaultEarnObjectUIAnimData() const;
        void Check(const engine::Json& i_Json) const;
    };

    using TypeCollectableDataDictionary = std::map<eCollectableType, Collectable::CollectableData>;

    bool IsUseCollectables = false;  ///< Each stage has a coin of its own.
    EarnObjectData EarnObject;
    TypeCollectableDataDictionary CollectableData;
    std::shared_ptr<Collectable::AnimationData> AnimationData;  ///< From its own file.

    /// Copies each key of CollectableData into its entry.
    void onValueChanged();
    void Check(const engine::Json& i_Json) const;
};

BOOST_DEFINE_ENUM_CLASS(eButtonScaleAnim, ScaleInOut, Punch)

struct MenuVariablesEditorBase {
    bool UseScreenSettings = false;  ///< The welcome screen shows a settings button in place of the vibration button.
    bool OpenLevelFailedScreenAfterReviveScreen = false;
    float TimeToShowNoThanks = 2;
    float ShowNoThanksDuration = 1;
    engine::eEase ShowNoThanksEase = engine::eEase::InOutQuad;
    float RV_NeedleRotationDuration = 1.3f;
    engine::eEase RV_NeedleRotationEase = engine::eEase::InSine;
    float RV_ButtonBlockDuration = 3;
    bool ExtendedButtonCanDoScaleAnim = false;
    bool ExtendedButtonCanDoHaptics = false;
    eButtonScaleAnim ExtendedButtonScaleAnimType = eButtonScaleAnim::Punch;
    float ExtendedButtonPunchScale = 0.2f;
    float ExtendedButtonPunchScaleDuration = 0.25f;
    int ExtendedButtonPunchScaleVibrato = 7;
    float ExtendedButtonPunchScaleElasticity = 0.66f;
    engine::eEase ExtendedButtonPunchScaleEaseIn = engine::eEase::OutBack;
    engine::eEase ExtendedButtonPunchScaleEaseOut = engine::eEase::OutCubic;
    float TimeToAllowRevive = 10;
    bool LegacyStartGame = false;
    bool IsShowGDPR = false;
};

/// Flags that add up.
enum class eCameraZoomType { Dolly = 1, Ortho = 2, Perspective = 4 };

struct CameraZoomData {
    float Sensitivity = 1;
    engine::Vec2 Limits;  ///< Minimum and maximum.
};

struct CameraVariablesEditorBase {
    int ZoomType = 0;  ///< A sum of eCameraZoomType flags; 0 means no pinch zoom.
    CameraZoomData ZoomDolly{1, {-5, 5}};
    CameraZoomData ZoomOrtho{1, {2, 5}};
    CameraZoomData ZoomPerspective{20, {25, 90}};

    bool HasZoom(eCameraZoomType i_Type) const { return (ZoomType & static_cast<int>(i_Type)) != 0; }
    bool m_IsMultiTouchDisabled() const;
};

// Sections that are the game's to fill.
struct LevelsVariablesEditorBase {};
struct GamePlayVariablesEditorBase {};
struct PlayerVariablesEditorBase {};
struct HapticsVariablesEditorBase {};

}  // namespace MirvaneSDKSlim
