#pragma once

// The themed widgets from which every screen is built. Each takes its parent, its name and its box, and can be the
// parent of the next:
//
//     auto [screen, body] = AddScreen<Screen_Prize>(screens, "Screen_Prize", eBackdrop::Dim);
//     SceneObject* popup = AddPopup(body, {.Title = "YOUR PRIZE", .Size = {900, 1060}});
//     AddShowpiece(popup, "Prize", Top(0, -380, 380), "shop/cash_large");
//     AddReward(popup, "Reward", Band(Bottom, 400, 120, 80), sdk::eCollectableType::Cash);
//     AddButton(popup, "Claim Button", Bottom(0, 180, 560, 160), {eHue::Blue, "CLAIM", "icons/video"});

#include "content/kit/Buttons.h"
#include "content/kit/Caption.h"
#include "content/kit/Covers.h"
#include "content/kit/Currency.h"
#include "content/kit/Effects.h"
#include "content/kit/Screens.h"
