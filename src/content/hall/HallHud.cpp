/*
 * Builds what is drawn over the hall and the stages: the joystick, the flying gift, the hall's
 * screen and the two boost buttons. The code here creates the boxes, pictures and labels and
 * stores them in the fields of the game's components, which then run them. Parts that start hidden
 * are switched off here, while the component that governs them sits higher up and stays awake.
 * AddHallHud serves the hall, and AddBoosts makes a separate canvas that its caller shows and
 * hides.
 */
#include "content/hall/HallHud.h"

#include "content/GameScene.h"
#include "content/kit/Kit.h"
#include "content/screens/Screens.h"
#include "engine/animation/Animator.h"
#include "framework/presentation/animators/Animators.h"
#include "game/hall/boosts/BoostController.h"
#include "game/hall/boosts/FyingGift.h"
#include "game/hall/boosts/IncomeBoostButton.h"
#include "game/hall/boosts/SpeedBoostButton.h"
#include "game/hall/config/GameConfig.h"
#include "game/hall/view/JoystickUI.h"
#include "game/stages/screens/Screen_GlobalMap.h"
#include "services/monetisation/rewarded/ExtendedButton_RV.h"

using namespace engine;

namespace content {
namespace {

constexpr float c_BOOST_SIDE = 160;
constexpr float c_GIFT_SIDE = 220;

void addJoystick(SceneObject* i_Hud)
{
    SceneObject* joystick = AddBox(i_Hud, "Joystick");
    Image* outline = AddImage(joystick, "Joystick Outline", BottomLeft(0, 0, 0), "ui/joystick_base");
    AddImage(outline, "Joystick Handle", Middle(0, 0, 0), "ui/joystick_knob");
    // The handle is a child of the outline and is hidden with it. JoystickUI goes on the parent,
    // which stays active.
    outline->Owner()->SetActive(false);
    joystick->Add<JoystickUI>();
}

// It comes in at the right edge and drifts down along it, clear of the player.
void addGift(SceneObject* i_Hall)
{
    SceneObject* canvas = AddCanvas(i_Hall, "Flying Gift", order::c_SCREENS);
    auto* gift = canvas->Add<FyingGift>();
    // FyingGift is on the canvas, so it keeps running while this root is switched off.
    SceneObject* root = gift->m_Root = AddBox(canvas, "Gift", Top(380, -420, c_GIFT_SIDE));
    root->SetActive(false);
    PopIn(root);

    sdk::AnchorMover* mover = gift->m_AnchorMover = root->Add<sdk::AnchorMover>();
    // The final position is an offset from the start: the gift sinks by 950, from -420 to -1370,
    // and keeps its x.
    mover->IsRelative = true;
    mover->FinalPosition = {0, -950, 0};
    mover->Duration = static_cast<float>(GameConfig::Instance()->GamePlay.Boost.FlyingGift.MoveDuration);

    SceneObject* flier = AddBox(root, "Flier");
    gift->m_MoveAnimator = root->Add<Animator>("hall/gift");
    AddRays(flier, Whole(-70));
    sdk::ExtendedButton_RV* button = gift->m_Button =
        AddBareButton<sdk::ExtendedButton_RV>(flier, "Gift Button", Whole());
    button->DisableVisualOnClick = false;
    AddIcon(button, "Present", Whole(), "shop/gift");
    AddIcon(button, "Video", TopRight(-16, -24, 84), "icons/video");
    Image* label = AddPill(flier, "Reward Pill", Bottom(0, -20, 230, 72));
    gift->m_CollectableSender =
        AddReward(label, "Reward", Whole(6), sdk::eCollectableType::Cash, "+{0}", c_LABEL.Sized(48));
}

// Fills in the fields that both kinds of boost share. The box must already be in its place, since
// its position is recorded here as the initial one.
void dressBoost(BoostButton* io_Boost, eHue i_Hue, const Pictogram& i_Icon)
{
    // The boost's root is its own object, so switching it off puts the component to sleep too.
    // BoostController, on the canvas above, stays awake.
    SceneObject* root = io_Boost->m_Root = io_Boost->Owner();
    root->SetActive(false);
    io_Boost->m_SelfRect = root->Get<RectTransform>();
    io_Boost->m_InitialPosition = io_Boost->m_SelfRect->AnchoredPosition3D();
    io_Boost->m_Animator = root->Add<Animator>("hall/boost");
    io_Boost->m_ActiveExtras = {AddRays(root, Whole(-60))};

    sdk::ExtendedButton* button = io_Boost->m_Button = AddBareButton(root, "Boost Button", Whole());
    Image* face = AddRoundFace(button, "Face", Whole(), i_Hue, i_Icon);
    // The face alone is given for scaling. The timer and the offer hang from the button beside it,
    // not under it.
    button->m_ScalerTransform = face->Owner();
    SceneObject* timer = io_Boost->m_TimerRoot = AddBox(button, "Timer");
    io_Boost->m_FillImage = AddRing(timer, "Ring", Whole(-6), theme::c_YELLOW);
    io_Boost->m_Timer = AddLabel(timer, "Seconds", Whole(30), "", c_HEADING);
    io_Boost->m_TitleText = AddLabel(root, "Title", Bottom(-14, -24, 220, 48), "", c_CAPTION.Tinted(theme::c_YELLOW));

    SceneObject* offer = AddBox(button, "Offer");
    // The value, the video icon and the hand are all children of the offer, so this one entry
    // covers them. Anything to be hidden along with them belongs under the offer too.
    io_Boost->m_InactiveExtras = {offer};
    io_Boost->m_IncreaseValueText = AddLabel(offer, "Value", Bottom(0, 8, c_BOOST_SIDE, 64), "");
    io_Boost->m_RV = AddIcon(offer, "Video", TopLeft(14, -18, 70), "icons/video")->Owner();
    // The hand reaches in from the left, so that the value under the face stays readable.
    SceneObject* hand = io_Boost->m_TutorialHand = AddHand(offer, "Hand", Middle(-66, 12, 130));
    // Mirrored from left to right, to match the side it comes from.
    hand->SetLocalScale(Vec3(-1, 1, 1));
}

template <class T>
T* addBoost(SceneObject* i_Parent, std::string i_Name, float i_Y, eHue i_Hue, const Pictogram& i_Icon)
{
    T* boost = AddBox(i_Parent, std::move(i_Name), TopRight(-108, i_Y, c_BOOST_SIDE))->template Add<T>();
    dressBoost(boost, i_Hue, i_Icon);
    return boost;
}

}  // namespace

void AddHallHud(const GameScene& i_Scene)
{
    addJoystick(i_Scene.Hud);
    // A child of the hall, unlike the joystick and the screen, so it disappears whenever the hall
    // is hidden.
    addGift(i_Scene.Hall);
    SceneObject* body = AddScreen<Screen_GlobalMap>(i_Scene.Screens, "Screen_GlobalMap", eBackdrop::None).Body;
    SpreadToSides(body);
    AddSettingsButton(body);
}

SceneObject* AddBoosts(SceneObject* i_Parent)
{
    // One above the screens' order, so that the boosts are drawn over them.
    SceneObject* canvas = AddCanvas(i_Parent, "Boosts", order::c_SCREENS + 1);
    SceneObject* area = AddSafeArea(canvas);
    auto* controller = canvas->Add<BoostController>();
    // The two buttons lie 230 apart and are 160 high. The 70 between them leave room for the upper
    // one's title, so keep that distance if either is moved.
    controller->m_SpeedButton = addBoost<SpeedBoostButton>(area, "Speed Boost", -350, eHue::Blue, "icons/speed");
    controller->m_IncomeButton =
        addBoost<IncomeBoostButton>(area, "Income Boost", -580, eHue::Orange, eCoinSign::Income);
    return canvas;
}

}  // namespace content
