#pragma once

#include "engine/scene/Template.h"
#include "platform/ads/TestAdViews.h"

// What the local ad mediation and store show, over all of the game.
namespace content {

platform::TestAdTemplates TestAdLooks();
engine::Template PaymentSheetTemplate();

}  // namespace content
