#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Sdk.h"
#include "framework/presentation/collectables/CollectableType.h"

#include <map>

namespace content {

/// The collectable manager shows the first coin's counter in every machine. This takes that as its cue to show the
/// stage's part of the HUD, and in it only the holder of the coin that the stage pays in.
class StageCounters final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_FirstCoinCounter;
    engine::Ref<engine::SceneObject> m_StagePart;
    std::map<sdk::eCollectableType, engine::Ref<engine::SceneObject>> m_Holders;

private:
    void FrameHook() override;
};

}  // namespace content
