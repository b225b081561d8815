#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// A gate that stands until that many items are unlocked. It must be enabled after the unlock manager, which counts.
class UnlockArea final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_Root;
    engine::Ref<engine::Text> m_Unlock;
    int m_TargetUnlockAmount = 0;

private:
    void EnableHook() override;
    void DisableHook() override;

    void onUnlock();
};
