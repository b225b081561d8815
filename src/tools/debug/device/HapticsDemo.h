#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"

/// Turns the first button below it into one button for each kind of haptic feedback.
class HapticsDemo final : public engine::Component {
public:
    engine::Template ButtonTemplate;  ///< What that button was made from, and so what its copies are.

private:
    void StartHook() override;

    engine::Ref<engine::Button> OriginalButton;
};
