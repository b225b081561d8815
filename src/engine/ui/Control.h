#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// One finger's press, in screen pixels.
struct PointerEvent {
    int Finger = 0;
    Vec2 Position;
    Vec2 PressPosition;
    Vec2 Delta;  ///< Since this finger's last event.
};

/// Base of all that answers pointers. While enabled it takes the presses on its rectangle; it needs no graphic. The
/// handlers run whether it is interactable or not, and the release comes even if it was hidden meanwhile.
class Control : public Widget {
public:
    /// Its own flag.
    bool Interactable() const { return m_IsInteractable; }
    void SetInteractable(bool i_IsInteractable);
    /// It is live, and neither its own flag nor a canvas group forbids it.
    bool CanInteract() const;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, if that was on this control too.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    /// True takes over the drags that begin on the controls inside it, which are released without a click.
    virtual bool TakesOverDrags() const { return false; }

protected:
    virtual void InteractableChangedHook() {}
    /// A pixel in the object's own space.
    Vec2 ToLocal(Vec2 i_Pixel) const;

private:
    bool m_IsInteractable = true;
};

}  // namespace engine
