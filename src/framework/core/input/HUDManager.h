#pragma once

#include "framework/core/Singleton.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Text;
struct PointerEvent;
}  // namespace engine

enum class eGamePhase;

namespace MirvaneSDKSlim {

inline namespace UI {
class CoinUpdater;
}
class ExtendedButton;
class ProgressBar;

/// Hands the touches on its button "Input" to the input manager, shows the level's number, and switches the joystick
/// on in the hall and off inside a machine.
class HUDManager final : public Singleton<HUDManager> {
public:
    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<CoinUpdater> m_CoinUpdater;

    void SetRefs();

    /// Where flying coins go unless told otherwise.
    engine::SceneObject* DefaultCoinsTarget() const;
    void SetLevelTextVisibility(bool i_IsVisible);

    /// Fade the whole HUD.
    void Open(bool i_Animate = true);
    void Close(bool i_Animate = true);

    void OpenProgressBar();
    void CloseProgressBar();
    void SetProgressBarProgress(float i_Progress);

    void InputDown(const engine::PointerEvent& i_Pointer);
    void InputUp(const engine::PointerEvent& i_Pointer);

private:
    void ValidateHook() override { SetRefs(); }
    void EnableHook() override;
    void DisableHook() override;

    void onReset();
    void onLevelFinished() { SetLevelTextVisibility(false); }
    void onLevelSwitched(int i_LevelNumber, bool i_IsInstant);
    void onPhaseChanged(eGamePhase i_Phase);
    void showLevelNumber(int i_Level);

    engine::Ref<ExtendedButton> m_InputButton;
    engine::Ref<ProgressBar> m_ProgressBar;
    engine::Ref<engine::Canvas> m_Canvas;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
};

}  // namespace MirvaneSDKSlim
