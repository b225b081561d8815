#pragma once

#include "engine/scene/Component.h"

namespace MirvaneSDKSlim {

/// Fixes how numbers are written, by GameSettings, before anything else starts.
class CultureInfoManager final : public engine::Component {
public:
    int ExecutionOrder() const override;

private:
    void CreateHook() override;
};

}  // namespace MirvaneSDKSlim
