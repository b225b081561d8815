#pragma once

#include "engine/scene/Component.h"

namespace MirvaneSDKSlim {
class ExtendedButton;
}

/// Makes the button on or below its object the way out of a machine.
class ExitButton final : public engine::Component {
public:
    static inline engine::StaticEvent<> OnClick;

private:
    void ValidateHook() override;
    void EnableHook() override;

    void onClick() { OnClick(); }

    engine::Ref<MirvaneSDKSlim::ExtendedButton> m_Button;
};
