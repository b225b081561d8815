#pragma once

#include "engine/scene/Template.h"

namespace content {

/// The logo over the night sky, and a bar that fills while the scene of that name loads.
void BuildLoadingScene(engine::SceneObject* i_Root, std::string i_NextScene);
/// The studio's mark, which fades away over the game's first seconds.
void BuildSplash(engine::SceneObject* i_Parent);
/// For platform::LocalConsent.
engine::Template ConsentWindowTemplate();

}  // namespace content
