#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Keeps the UI on and below its object, and the presses on it, inside its rectangle. It must stand upright on the
/// screen.
class RectMask final : public Widget {};

/// Clips its content, which a finger drags and flings up and down, with a spring at either end.
class ScrollView final : public Control {
public:
    /// Canvas units from the top; outside 0 to `Range()` only while it springs.
    float Offset() const;
    void SetOffset(float i_Offset);
    float Range() const;
    /// Scrolls just far enough to show a rectangle of the content.
    void Reveal(const RectTransform& i_Item);

    void OnPointerDown(const PointerEvent&) override { m_Speed = 0; }
    void OnBeginDrag(const PointerEvent& i_Event) override;
    void OnDrag(const PointerEvent& i_Event) override;
    void OnEndDrag(const PointerEvent&) override { m_IsDragged = false; }
    bool TakesOverDrags() const override { return CanInteract() && Range() > 0; }

    /// The child "Content", made with the view: as wide as it, and hanging from its top. Give it a height.
    RectTransform* Content() const { return m_Content; }

private:
    void AttachHook() override;
    void LateFrameHook() override;
    void moveTo(float i_Offset);

    Ref<RectTransform> m_Content;
    bool m_IsDragged = false;
    float m_GrabbedAt = 0;  ///< The offset less the finger's height.
    float m_LastOffset = 0;
    float m_Speed = 0;
};

}  // namespace engine
