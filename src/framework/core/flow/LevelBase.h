#pragma once

#include "engine/scene/Component.h"
#include "framework/core/flow/LevelData.h"

namespace MirvaneSDKSlim {

/// The root component of a level. It owns the level's record, which it names after its object.
class LevelBase : public engine::Component {
public:
    sdk::LevelData m_LevelData;

    sdk::LevelData& LevelData() { return m_LevelData; }

protected:
    LevelBase() = default;

    void ValidateHook() override
    {
        if (!m_LevelData.OverrideDefaultLevelData())
            m_LevelData.SetOptionalData(Name());
    }
};

}  // namespace MirvaneSDKSlim
