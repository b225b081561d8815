/*
 * Builds a promotion window and a separate box for a downloaded video on one canvas, from a
 * settings file. Both show video the same way: a player draws into a texture, a raw image displays
 * it, and a small component enables that image once the player is prepared. The window is built
 * before its texts and games are read, because they are written straight into it.
 */
#include "content/monetisation/CrossPromotion.h"

#include "content/kit/Kit.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Shapes.h"
#include "services/monetisation/cross_promo/CrossPromoVid.h"
#include "services/monetisation/cross_promo/VideoAdPlayer.h"

using namespace engine;

namespace content {
namespace {

/// Leaves the frame's poster in view until the video has frames to show.
class ShowWhenPrepared final : public Component {
public:
    ShowWhenPrepared(const VideoPlayer* i_Player, RawImage* i_Picture) : m_Player(i_Player), m_Picture(i_Picture) {}

private:
    // It switches the image component and not the object, so this hook stays on an active object
    // and can enable the image later. The image also goes off again if the player ceases to be
    // prepared.
    void LateFrameHook() override { m_Picture->SetEnabled(m_Player->IsPrepared()); }

    Ref<const VideoPlayer> m_Player;
    Ref<RawImage> m_Picture;
};

// Player and picture may share an object, as in the window, or sit on two.
VideoPlayer* showVideo(Node i_Player, Node i_Picture)
{
    auto* player = i_Player->Add<VideoPlayer>();
    auto* picture = i_Picture->Add<RawImage>();
    picture->SetTexture(player->Output());
    // Without this the empty texture could cover the poster until the first late frame.
    picture->SetEnabled(false);
    i_Picture->Add<ShowWhenPrepared>(player, picture);
    return player;
}

void readPromotions(const Json& i_Settings, sdk::CrossPromoVid& o_Window)
{
    for (const Json& text : i_Settings["Texts"].Items())
        o_Window.m_PromoTexts.push_back(text.AsText());
    for (const Json& game : i_Settings["Games"].Items()) {
        // An unknown key is refused, so a misspelt one does not pass as a missing value.
        game.AllowOnly({"IOSAppID", "AndroidAppID", "VideoClip"});
        o_Window.m_AdConfigs.push_back({.IOSAppID = game["IOSAppID"].AsText(),
                                        .AndroidAppID = game["AndroidAppID"].AsText(),
                                        .VideoClip = game["VideoClip"].AsText()});
    }
    // Both lists are checked once filled, so a file with an empty "Texts" or "Games" is rejected
    // here.
    i_Settings.Expect(!o_Window.m_PromoTexts.empty(), "Texts", "must not be empty");
    i_Settings.Expect(!o_Window.m_AdConfigs.empty(), "Games", "must not be empty");
}

sdk::CrossPromoVid* addWindow(Node i_Canvas)
{
    auto* window = AddBox(i_Canvas, "Cross Promo")->Add<sdk::CrossPromoVid>();
    Image* panel = AddCard(window, "Panel", BottomLeft(196, 640, 330, 450), eHue::Violet);
    // A card lets presses through by default; this one lies over the hall and must stop them.
    panel->SetAcceptsPointers(true);
    window->m_Parent = panel->Rectangle();

    Image* frame = AddWell(panel, "Frame", Top(0, -128, 294, 216));
    AddIcon(frame, "Poster", Middle(0, 0, 150), "icons/video");
    // Added after the poster, so the video covers it. The inset of 12 leaves the well's rim in
    // view.
    auto* video = AddBareButton(frame, "Video", Whole(12));
    window->m_VideoPlayer = showVideo(video, video);
    window->m_VideoPlayer->m_IsLooping = true;
    AddLabel(frame, "Ad Mark", TopLeft(48, -36, 60, 40), "AD", c_CAPTION.Sized(30));

    window->m_Promotext = AddLabel(panel, "Text", Band(Top, -268, 52, 22), {}, c_CAPTION);
    window->m_PlayBtn = AddButton(panel, "Play Button", Band(Bottom, 90, 112, 26), {eHue::Green, "PLAY", "icons/play"});
    auto* close = AddBareButton(panel, "Close Button", TopRight(-10, -6, 120));
    // The button is 120 wide but its face 84, which gives the finger a margin around the cross.
    AddRoundFace(close, "Face", Cell(84, 84), eHue::Red, "icons/close");
    window->m_CloseBtn = close;
    return window;
}

}  // namespace

void AddCrossPromotion(Node i_Parent)
{
    const Json settings = Assets::LoadJson("config/CrossPromotion.json");
    settings.AllowOnly({"Texts", "Games", "VideoAdUrlBase64"});
    SceneObject* area = AddSafeArea(AddCanvas(i_Parent, "Promotion", order::c_PROMOTION));
    // The window slides in from beyond the side, also of a window wider than the hall's column.
    SpreadToSides(area);
    readPromotions(settings, *addWindow(area));

    SceneObject* download = AddBox(area, "Video Ad", BottomRight(-180, 560, 294, 216));
    Image* frame = AddWell(download, "Frame", Whole());
    frame->Owner()->SetActive(false);
    AddIcon(frame, "Poster", Middle(0, 0, 150), "icons/video");
    // The player goes on the outer box, which stays active while the frame is hidden; the picture
    // goes inside the frame and hides with it.
    showVideo(download, AddBox(frame, "Video", Whole(12)));
    download->Add<sdk::VideoAdPlayer>()->VideoAdUrlBase64 = settings["VideoAdUrlBase64"].AsText();
}

}  // namespace content
