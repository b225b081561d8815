#pragma once

#include "content/kit/Currency.h"
#include "content/kit/Widgets.h"

namespace engine {
class ParticleSystem;
}

namespace content {

// Motion for whatever is handed in, which is handed back. The endless ones run on through a game reset.

/// Springs up from nothing each time it is shown.
Node PopIn(Node i_Object, float i_Delay = 0);
Node Pulse(Node i_Object, float i_Scale = 1.06f, float i_Seconds = 0.6f);
/// To and fro by that offset. Not for a child of a row or column.
Node Bob(Node i_Object, engine::Vec2 i_Offset = {0, 18}, float i_Seconds = 1.1f);
/// That many degrees to either side.
Node Sway(Node i_Object, float i_Degrees = 5, float i_Seconds = 0.9f);

/// Turning rays over a glow, to stand behind a reward.
engine::SceneObject* AddRays(Node i_Parent, const Box& i_Box, engine::Color i_Tint = theme::c_CREAM);
/// A few stars that twinkle about the box.
engine::SceneObject* AddTwinkles(Node i_Parent, const Box& i_Box, int i_Count = 6);
/// A floating picture with rays behind it and twinkles round it. Returns the picture, which takes the name.
Node AddShowpiece(Node i_Parent, std::string i_Name, const Box& i_Box, const Pictogram& i_Picture);
/// A hand that taps the middle of the box, from the lower right.
engine::SceneObject* AddHand(Node i_Parent, std::string i_Name, const Box& i_Box);
/// A throbbing red mark on the parent's upper right corner.
engine::SceneObject* AddBadge(Node i_Parent, std::string i_Name);

/// One burst at each Play, from the middle of the box, leaning that many degrees to the right. For overlay canvases.
engine::ParticleSystem* AddConfetti(Node i_Parent, std::string i_Name, const Box& i_Box, float i_Lean = 0);

}  // namespace content
