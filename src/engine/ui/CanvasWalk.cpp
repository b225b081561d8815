/*
 * Gathers what an object inherits from groups, masks and canvases. Of climbs to the top and then
 * applies Entering on the way back down, so parents come before children; a walk can instead carry
 * the result along and call Entering once per child.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

Rect overlap(const Rect& i_A, const Rect& i_B)
{
    const Vec2 min = glm::max(i_A.Min, i_B.Min);
    // Rectangles that miss each other give an empty one, not a negative size: spans 0 to 10 and 20
    // to 30 start at 20 with size 0.
    return {min, glm::max(glm::min(i_A.Max(), i_B.Max()) - min, 0.f)};
}

/// For final classes, where comparing the type is exact and cheaper than a cast.
template <class T>
const T* as(const Component& i_Component)
{
    static_assert(std::is_final_v<T>);
    return typeid(i_Component) == typeid(T) ? static_cast<const T*>(&i_Component) : nullptr;
}

}  // namespace

Surroundings Surroundings::Of(const SceneObject* i_Object, const Camera* i_Camera)
{
    return i_Object ? Of(i_Object->Parent(), i_Camera).Entering(*i_Object, i_Camera) : Surroundings();
}

Surroundings Surroundings::Entering(const SceneObject& i_Child, const Camera* i_Camera) const
{
    Surroundings inside = *this;
    for (const auto& component : i_Child.Components()) {
        if (!component->IsEnabled()) {
            // A disabled group or mask has no effect, but a disabled canvas hides its subtree.
            inside.IsShown &= !as<Canvas>(*component);
        } else if (const auto* group = as<CanvasGroup>(*component)) {
            inside.Alpha *= group->Alpha();
            inside.BlocksPointers &= group->BlocksPointers();
            inside.IsInteractable &= group->Interactable();
        } else if (const auto* mask = as<RectMask>(*component)) {
            const Rect area = mask->Rectangle()->ScreenRect(i_Camera);
            // The first mask clips to its own area; further ones can but narrow it.
            inside.Clip = overlap(Clip.value_or(area), area);
        }
    }
    return inside;
}

}  // namespace engine
