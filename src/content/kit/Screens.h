#pragma once

#include "content/kit/Widgets.h"

namespace content {

/// Plays that sound each time the object is shown, and hands it back.
Node PlayOnShow(Node i_Object, std::string_view i_Clip);

/// An overlay canvas in the game's scale.
engine::SceneObject* AddCanvas(Node i_Parent, std::string i_Name, int i_Order);
/// Makes the object such a canvas.
void MakeCanvas(Node i_Object, int i_Order);
/// A canvas that stands in the world, one unit of which is that many metres. It faces -z.
engine::SceneObject* AddWorldCanvas(Node i_Parent, std::string i_Name, engine::Vec2 i_Size,
                                    float i_MetresAUnit = 0.01f);
/// The part of the parent that no notch or banner covers; on a window wider than upright, an upright column in its
/// middle.
engine::SceneObject* AddSafeArea(Node i_Parent);
/// Lets a safe area reach the window's sides, for buttons that edge a view which fills the window.
void SpreadToSides(Node i_SafeArea);
/// Darkens all behind it, and stops presses.
engine::Image* AddDimmer(Node i_Parent, std::string i_Name);
/// A night sky over a skyline, filling the parent. It stops presses.
engine::Image* AddNightSky(Node i_Parent, std::string i_Name);

enum class eBackdrop {
    None,  ///< A HUD: what is behind it shows and takes presses.
    Dim,   ///< A pop-up: it darkens and blocks all behind it, and lies over every HUD.
    Sky,   ///< The same, hiding what is behind it.
};

/// Builds a screen's fade group and backdrop under its root, hides the root, and returns its safe area.
engine::SceneObject* DressScreen(Node i_Root, eBackdrop i_Backdrop);

template <class T>
struct BuiltScreen {
    T* Screen;
    engine::SceneObject* Body;  ///< The parent of its widgets.
};

/// A hidden MenuScreenBase that fades in and out. The parent is a canvas, or fills one.
template <class T>
BuiltScreen<T> AddScreen(Node i_Parent, std::string i_Name, eBackdrop i_Backdrop)
{
    engine::SceneObject* root = AddBox(i_Parent, std::move(i_Name));
    engine::SceneObject* body = DressScreen(root, i_Backdrop);
    T* screen = root->Add<T>();
    screen->DefaultAnimateOnOpen = screen->DefaultAnimateOnClose = true;
    return {screen, body};
}

struct PopupLook {
    std::string_view Title;
    engine::Vec2 Size{900, 1000};            ///< At most 980 × 1480.
    eHue Hue = eHue::Pink;                   ///< Of the ribbon.
    std::string CloseName = "Close Button";  ///< Empty for no such button.
    std::string TitleName = "Popup Title";
};

/// A panel in the middle that springs up with a sound, under a ribbon. Returns it; its top 120 lie under the ribbon.
engine::SceneObject* AddPopup(Node i_Parent, const PopupLook& i_Look);

}  // namespace content
