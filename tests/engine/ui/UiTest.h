/*
 * Gives UI tests a screen with one canvas and the means to place widgets on it, touch them and
 * compare points. Widgets hang below whichever component is passed as the parent, and a touch
 * takes effect through the frame that Finger runs.
 */
#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

/// A screen of 540 × 960 with an overlay canvas whose units are pixels.
class UiTest : public EngineTest {
protected:
    static engine::Canvas* AddCanvas(engine::eDrawSpace i_Mode = engine::eDrawSpace::Overlay, int i_Order = 0)
    {
        return engine::SceneObject::Create("Canvas")->Add<engine::Canvas>(i_Mode, i_Order);
    }

    /// The area counts from the parent's lower left.
    template <class T>
    static T* AddAt(const engine::Component* i_Parent, const engine::Rect& i_Area)
    {
        T* added = i_Parent->Owner()->AddChild("Widget")->template Add<T>();
        // GetOrAdd serves widgets that brought a RectTransform along, those that did not, and T
        // being RectTransform itself. An area at {100, 100} of size {100, 100} is placed by its
        // centre, {150, 150}.
        added->Owner()->template GetOrAdd<engine::RectTransform>()->Place({0, 0}, i_Area.Center(), i_Area.Size);
        return added;
    }

    void Finger(engine::eTouchPhase i_Phase, engine::Vec2 i_Pixel, int i_Finger = 0)
    {
        engine::Input::Push({i_Phase, i_Pixel, i_Finger});
        Frames(1);
    }

    engine::Canvas* m_Canvas = AddCanvas();
};

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
    // The conversion drops a third coordinate, so positions in space can be compared as well.
    return glm::distance(engine::Vec2(arg), engine::Vec2(x, y)) < 0.01f;
}
