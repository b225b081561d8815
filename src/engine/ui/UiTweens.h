#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

namespace engine::tween {

// The target of these is the component.
Tween Fade(CanvasGroup* i_Group, float i_Alpha, float i_Seconds);
Tween Fade(Graphic* i_Graphic, float i_Alpha, float i_Seconds);
Tween Tint(Graphic* i_Graphic, const Color& i_Tint, float i_Seconds);
Tween FillAmount(Image* i_Image, float i_Amount, float i_Seconds);

// The target of these is the rectangle's scene object, as for the tweens of its pose.
Tween SizeDelta(RectTransform* i_Rectangle, Vec2 i_Size, float i_Seconds);
Tween AnchoredMove(RectTransform* i_Rectangle, Vec2 i_Position, float i_Seconds);
Tween AnchoredMove3D(RectTransform* i_Rectangle, Vec3 i_Position, float i_Seconds);

}  // namespace engine::tween
