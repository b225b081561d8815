#pragma once

#include "engine/scene/SceneObject.h"

/// Two wings that swing when bodies push them. They stand closed whenever the hall is shown again.
class Door final : public engine::Component {
public:
    static constexpr std::string_view k_Tag = "Door";

    engine::Ref<engine::SceneObject> m_LeftPart;
    engine::Ref<engine::SceneObject> m_RightPart;

private:
    void EnableHook() override { close(); }
    void DisableHook() override { close(); }

    void close()
    {
        m_LeftPart->SetLocalRotation(engine::c_IDENTITY);
        m_RightPart->SetLocalRotation(engine::c_IDENTITY);
    }
};
