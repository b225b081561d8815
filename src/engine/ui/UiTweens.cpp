/*
 * Builds tweens for UI properties by handing a getter and a setter of one class to the tween
 * library as template arguments. The calls for a group, graphic or image give the component itself
 * to Property. The three for a rectangle go through ofRectangle, which makes the rectangle's scene
 * object the target. Nothing is stored here, so whoever calls gets the Tween and decides what
 * becomes of it.
 */
#include "engine/ui/UiTweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::tween {
namespace {

// Get and Set must be members of RectTransform that agree on T, which is deduced from the end
// value.
template <auto Get, auto Set, class T>
Tween ofRectangle(RectTransform* i_Rectangle, const T& i_End, float i_Seconds)
{
    // A null rectangle becomes a null target instead of being asked for its owner. Both lambdas
    // keep the bare pointer and dereference it whenever they run.
    return To(
        i_Rectangle ? i_Rectangle->Owner() : nullptr, [i_Rectangle] { return (i_Rectangle->*Get)(); },
        [i_Rectangle](const T& i_Value) { (i_Rectangle->*Set)(i_Value); }, i_End, i_Seconds);
}

}  // namespace

Tween Fade(CanvasGroup* i_Group, float i_Alpha, float i_Seconds)
{
    return Property<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>(i_Group, i_Alpha, i_Seconds);
}

Tween Fade(Graphic* i_Graphic, float i_Alpha, float i_Seconds)
{
    return Property<&Graphic::Alpha, &Graphic::SetAlpha>(i_Graphic, i_Alpha, i_Seconds);
}

Tween Tint(Graphic* i_Graphic, const Color& i_Tint, float i_Seconds)
{
    return Property<&Graphic::GetColor, &Graphic::SetColor>(i_Graphic, i_Tint, i_Seconds);
}

Tween FillAmount(Image* i_Image, float i_Amount, float i_Seconds)
{
    return Property<&Image::FillAmount, &Image::SetFillAmount>(i_Image, i_Amount, i_Seconds);
}

Tween SizeDelta(RectTransform* i_Rectangle, Vec2 i_Size, float i_Seconds)
{
    return ofRectangle<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>(i_Rectangle, i_Size, i_Seconds);
}

Tween AnchoredMove(RectTransform* i_Rectangle, Vec2 i_Position, float i_Seconds)
{
    return ofRectangle<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(i_Rectangle, i_Position,
                                                                                              i_Seconds);
}

Tween AnchoredMove3D(RectTransform* i_Rectangle, Vec3 i_Position, float i_Seconds)
{
    return ofRectangle<&RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D>(
        i_Rectangle, i_Position, i_Seconds);
}

}  // namespace engine::tween
