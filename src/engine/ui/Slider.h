#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A value from 0 to 1, shown from left to right and set by pressing or dragging. Not interactable, it is a progress
/// bar.
class Slider final : public Control {
public:
    Event<float> OnValueChanged;

    float Value() const { return m_Value; }
    void SetValue(float i_Value);

    void OnPointerDown(const PointerEvent& i_Event) override { OnDrag(i_Event); }
    void OnDrag(const PointerEvent& i_Event) override;

    Ref<RectTransform> m_FillRect;    ///< Optional; its anchors span its parent up to the value.
    Ref<RectTransform> m_HandleRect;  ///< Optional; anchored in its parent at the value.

private:
    void EnableHook() override { show(); }
    void show();

    float m_Value = 0;
};

}  // namespace engine
