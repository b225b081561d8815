#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Control.h"

#include <memory>

namespace engine {

class Graphic;
class Sprite;

/// A tint for each state of a button. A finger neither hovers nor selects, so those two never show.
struct ColorBlock {
    Color NormalColor;
    Color HighlightedColor;
    Color PressedColor{0.86f, 0.86f, 0.86f};
    Color SelectedColor;
    Color DisabledColor{0.8f, 0.8f, 0.8f};
    float ColorMultiplier = 1;
    float FadeDuration = 0.08f;  ///< Real seconds.

    bool operator==(const ColorBlock&) const = default;
};

/// A sprite for each state of a button; none leaves the image's own.
struct SpriteState {
    std::shared_ptr<const Sprite> HighlightedSprite;
    std::shared_ptr<const Sprite> PressedSprite;
    std::shared_ptr<const Sprite> SelectedSprite;
    std::shared_ptr<const Sprite> DisabledSprite;
};

/// Raises its click when it is pressed and released while it can interact. Overrides of its hooks and handlers must
/// call them.
class Button : public Control {
public:
    Event<> OnClick;

    void OnPointerDown(const PointerEvent& i_Event) override;
    void OnPointerUp(const PointerEvent& i_Event) override;
    void OnPointerClick(const PointerEvent& i_Event) override;

    Ref<Graphic> m_TargetGraphic;  ///< Shows the state. Unless set, the graphic on its own object, if any.
    ColorBlock m_Colors;
    SpriteState m_SpriteState;

protected:
    void EnableHook() override;
    void DisableHook() override;
    void InteractableChangedHook() override;

private:
    void showState(float i_Seconds);

    bool m_IsPressed = false;
};

}  // namespace engine
