#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class TriggerListener;
struct PadData;

/// A spot on the floor where the player acts by standing still. Coming near opens its panel; stepping on fills its
/// ring, and a full ring fires its action.
class ActivatePanel : public engine::Component {
public:
    engine::Event<> OnActivateStart;
    /// The enter delay after the ring is full, even if the player has left meanwhile.
    engine::Event<> OnActivateComplete;
    engine::Event<> OnDeactivate;

    engine::Ref<engine::RectTransform> m_Panel;
    engine::Ref<engine::Image> m_Preview;
    engine::Ref<engine::Text> m_Label;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;  ///< What only the detailed panel shows.
    engine::Ref<engine::Image> m_FillImage;
    engine::Ref<engine::SceneObject> m_Area;
    engine::Ref<TriggerListener> m_ShowDetailedTriggerListener;
    engine::Ref<TriggerListener> m_ActivateTriggerListener;

protected:
    /// The timing and sizes of this kind of pad. Its animations are always those of the machines' pads.
    virtual const PadData& padData() const;
    virtual float m_FillDuration() const;
    virtual float m_EnterDelay() const;
    virtual float m_FillDelay() const;
    virtual engine::Vec2 m_DetailedPanelSize() const;
    virtual float m_DetailedPanelScale() const;
    virtual engine::Vec2 m_SimplifiedPanelSize() const;
    virtual float m_SimplifiedPanelScale() const;

    void CreateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    virtual void onShowDetailed();
    virtual void onHideDetailed();
    virtual void onActivate();
    virtual void onPreActivateComplete() {}
    virtual void onActivateComplete() { OnActivateComplete(); }
    virtual void onDeactivate();

private:
    void onFilled();
    void resizePanel(engine::Vec2 i_Size, float i_Scale, float i_Seconds, engine::eEase i_Ease);
    engine::Tween fadeDetails(float i_Alpha, float i_Seconds, engine::eEase i_Ease);
    engine::Tween fillTo(float i_Amount, float i_Seconds, engine::eEase i_Ease);
    void scaleArea(const engine::Vec3& i_Factor, float i_Seconds, engine::eEase i_Ease);

    /// Clear for a moment after each enable, so that a player who comes out of a machine does not go straight back in.
    bool m_IsActive = false;
    engine::Vec3 m_InitialMachinePanelScale;
    engine::Tween m_FillTween;
    engine::Tween m_ScaleTween;
};
