/*
 * Lays clear covers over a window's active buttons for a while, so that presses there stop at the
 * covers. They stand on an overlay canvas outside the window and are placed once, so they don't
 * follow a button that moves.
 */
#include "engine/ui/TouchShield.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

void TouchShield::Raise(SceneObject& i_Window)
{
    const Canvas* canvas = i_Window.Get<Canvas>();
    if (!canvas)
        return;
    // Without a scaler, a unit of its canvas is a pixel.
    SceneObject* root = Scenes::PersistentRoot()->AddChild("Touch Shield");
    root->Add<Canvas>(eDrawSpace::Overlay, canvas->SortingOrder());
    for (const Ref<Button>& button : i_Window.GetAllInChildren<Button>(eSearch::ActiveOnly)) {
        const Rect& local = button->Rectangle()->LocalRect();
        const SceneObject& owner = *button->Owner();
        const Vec2 corner = canvas->WorldToScreen(owner.TransformPoint({local.Min, 0}));
        const Vec2 opposite = canvas->WorldToScreen(owner.TransformPoint({local.Max(), 0}));
        auto* cover = root->AddChild("Cover")->Add<Image>(nullptr, c_CLEAR);
        // Corners may come out swapped if a button is mirrored: (300, 40) and (100, 90) still give
        // position (100, 40) and size 200 × 50.
        cover->Rectangle()->Place(anchor::c_BOTTOM_LEFT, glm::min(corner, opposite), glm::abs(opposite - corner),
                                  anchor::c_BOTTOM_LEFT);
        cover->SetAcceptsPointers(true);
    }
    root->Add<TouchShield>();
}

void TouchShield::FrameHook()
{
    // Unscaled time runs on while the game's time is slowed or stopped, so the shield still goes.
    m_SecondsLeft -= Time::UnscaledDelta();
    if (m_SecondsLeft <= 0)
        Owner()->Destroy();
}

}  // namespace engine
