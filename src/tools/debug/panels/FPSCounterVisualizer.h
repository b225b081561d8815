#pragma once

#include "engine/ui/Button.h"

/// A button that shows and hides the frame-rate counter. Both stay hidden while the debug settings do not ask for them.
class FPSCounterVisualizer final : public engine::Component {
public:
    engine::Ref<engine::Button> ToggleButton;
    engine::Ref<engine::SceneObject> FPSObject;

private:
    void CreateHook() override;
    void FrameHook() override;
};
