#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

/// What the groups, masks and canvases on and above an object do to it.
struct Surroundings {
    float Alpha = 1;
    bool BlocksPointers = true;
    bool IsInteractable = true;
    bool IsShown = true;
    std::optional<Rect> Clip;  ///< In pixels.

    /// A null camera stands for the overlay.
    static Surroundings Of(const SceneObject* i_Object, const Camera* i_Camera);
    /// These, joined by what a child brings itself.
    Surroundings Entering(const SceneObject& i_Child, const Camera* i_Camera) const;
};

/// Visits the active objects of one canvas in drawing order, so that what is drawn and what is pressed always agree.
/// The visitor gives false to pass over an object's children.
template <class Visit>
void WalkCanvas(const Canvas& i_Canvas, const Visit& i_Visit)
{
    const Camera* camera = i_Canvas.WorldCamera();
    const auto walk = [&](const auto& i_Walk, SceneObject& i_Object, const Surroundings& i_Around) -> void {
        if (!i_Around.IsShown || !i_Visit(i_Object, i_Around))
            return;
        for (SceneObject* child : i_Object.Children())
            if (child->IsActive() && !child->Get<Canvas>())
                i_Walk(i_Walk, *child, i_Around.Entering(*child, camera));
    };
    walk(walk, *i_Canvas.Owner(), Surroundings::Of(i_Canvas.Owner(), camera));
}

}  // namespace engine
