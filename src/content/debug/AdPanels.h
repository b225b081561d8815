#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

/// The ads test panel, the button that opens it, and the screens that stand in for ads.
void BuildAdsTestPanel(engine::SceneObject* i_Root);
void BuildMediationTester(engine::SceneObject* i_Root);

}  // namespace content
