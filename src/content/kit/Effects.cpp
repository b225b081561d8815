/*
 * Puts ready-made motion on objects and builds the decorations that use it. The endless motions
 * share one helper, which sets up a swing to and fro, and each caller then fills in only where the
 * swing ends. The decorations are made of icons with these motions or a rotator on them, except
 * for the confetti, which is a particle system that waits to be played.
 */
#include "content/kit/Effects.h"

#include "engine/render/ParticleSystem.h"
#include "framework/core/Sdk.h"
#include "framework/core/VantaIDs.h"
#include "framework/presentation/animators/Animators.h"
#include "framework/presentation/animators/OnEnableEffects.h"
#include "framework/presentation/animators/SimpleRotator.h"

namespace content {

using namespace engine;

namespace {

constexpr float c_POP_SECONDS = 0.32f;
// A full turn takes 360 / 16 = 22.5 seconds.
constexpr float c_RAYS_DEGREES_A_SECOND = 16;
/// Stepping by these two spreads points evenly over a square, without a visible pattern.
constexpr Vec2 c_SCATTER{0.7548777f, 0.5698403f};

// The duration is that of one way, so a swing of 0.6 seconds is back at its start after 1.2. The
// end value is left to the caller, since its field differs between animators.
template <class Animator>
Animator* addSwing(Node i_Object, float i_Seconds)
{
    auto* animator = i_Object->Add<Animator>();
    animator->PlayOnEnable = true;
    animator->UseVantarID = true;
    animator->VantarID = sdk::VantaIDsBase::NoKillOnReset;
    animator->Duration = i_Seconds;
    animator->Ease = eEase::InOutSine;
    animator->LoopCount = -1;
    animator->LoopType = eLoopType::Yoyo;
    return animator;
}

}  // namespace

Node PopIn(Node i_Object, float i_Delay)
{
    auto* pop = i_Object->Add<ScaleOnEnable>();
    pop->m_ScaleDelay = i_Delay;
    pop->m_ScaleDuration = c_POP_SECONDS;
    pop->m_ScaleEase = eEase::OutBack;
    return i_Object;
}

Node Pulse(Node i_Object, float i_Scale, float i_Seconds)
{
    // The target is worked out from the scale at the time of the call, so set the object's own
    // scale first: at 0.5 with a factor of 1.06 it swells to 0.53.
    addSwing<sdk::Scaler>(i_Object, i_Seconds)->FinalScale = i_Object->LocalScale() * i_Scale;
    return i_Object;
}

Node Bob(Node i_Object, Vec2 i_Offset, float i_Seconds)
{
    auto* mover = addSwing<sdk::AnchorMover>(i_Object, i_Seconds);
    mover->IsRelative = true;
    mover->FinalPosition = {i_Offset, 0};
    return i_Object;
}

Node Sway(Node i_Object, float i_Degrees, float i_Seconds)
{
    // Turned back first, so that a swing of twice the angle ends as far on the other side: with 5
    // degrees it starts at -5 and turns by 10 to reach 5.
    i_Object->Rotate({0, 0, -i_Degrees});
    addSwing<sdk::Rotator>(i_Object, i_Seconds)->FinalLocalRotation = {0, 0, 2 * i_Degrees};
    return i_Object;
}

SceneObject* AddRays(Node i_Parent, const Box& i_Box, Color i_Tint)
{
    Image* rays = AddIcon(i_Parent, "Rays", i_Box, "effects/rays", i_Tint.WithAlpha(i_Tint.a * 0.75f));
    // A child of the rays, so it turns with them and goes wherever they are moved.
    AddIcon(rays, "Glow", Whole(), "effects/glow", i_Tint.WithAlpha(i_Tint.a * 0.7f));
    auto* spin = rays->Owner()->Add<sdk::SimpleRotator>();
    spin->Speed = c_RAYS_DEGREES_A_SECOND;
    spin->RotationVector = -c_FORWARD;
    return rays->Owner();
}

SceneObject* AddTwinkles(Node i_Parent, const Box& i_Box, int i_Count)
{
    SceneObject* field = AddBox(i_Parent, "Twinkles", i_Box);
    for (int i = 1; i <= i_Count; ++i) {
        // Depends on the index alone, so the stars lie in the same places each time. The first is
        // at about (0.12, 0.94) of the field; its variety of 0.69 makes it 54 wide with a swing of
        // 1.19 seconds.
        const Vec2 place = glm::fract(c_SCATTER * static_cast<float>(i) + 0.37f);
        const float variety = glm::fract(place.x * 7 + place.y * 3);
        Image* star = AddIcon(field, "Twinkle", Pin{place}(0, 0, Lerp(30.f, 64.f, variety)), "effects/spark");
        auto* twinkle = addSwing<sdk::Scaler>(star, Lerp(0.7f, 1.4f, variety));
        twinkle->FinalScale = Vec3(0.15f);
        // Differs from star to star, so that they do not twinkle in step.
        twinkle->StartTime = place.x;
    }
    return field;
}

Node AddShowpiece(Node i_Parent, std::string i_Name, const Box& i_Box, const Pictogram& i_Picture)
{
    SceneObject* stand = AddBox(i_Parent, "Showpiece", i_Box);
    AddRays(stand, Middle(0, 0, SizeOf(stand).y * 1.5f));
    // A negative margin makes the field larger than the stand: at a height of 380 it reaches 19
    // beyond each side.
    AddTwinkles(stand, Whole(-SizeOf(stand).y * 0.05f));
    // Only the picture bobs; the rays and stars are its siblings and stay where they are.
    return Bob(AddPictogram(stand, std::move(i_Name), Whole(), i_Picture), {0, 12});
}

SceneObject* AddHand(Node i_Parent, std::string i_Name, const Box& i_Box)
{
    SceneObject* hand = AddBox(i_Parent, std::move(i_Name), i_Box);
    const float side = SizeOf(hand).y;
    // Shifts the glove so that its fingertip, up and to the left in the picture, lies on the
    // middle of the box. At a side of 200 the picture's middle is 48 to the right and 80 down. The
    // bob then draws it back by (16, -36). A different picture needs other factors.
    const Box fromFingertip = Middle(side * 0.24f, side * -0.4f, side);
    Bob(AddIcon(hand, "Glove", fromFingertip, "icons/hand"), Vec2(0.08f, -0.18f) * side, 0.45f);
    return hand;
}

SceneObject* AddBadge(Node i_Parent, std::string i_Name)
{
    // The middle lies 14 inside both edges, so a badge of 58 sticks out 15 beyond the corner.
    return Pulse(AddIcon(i_Parent, std::move(i_Name), TopRight(-14, -14, 58), "ui/badge"), 1.2f, 0.45f);
}

ParticleSystem* AddConfetti(Node i_Parent, std::string i_Name, const Box& i_Box, float i_Lean)
{
    auto* confetti = AddBox(i_Parent, std::move(i_Name), i_Box)->Add<ParticleSystem>();
    confetti->Owner()->SetLocalEuler({0, 0, -i_Lean});
    confetti->SetSpace(eDrawSpace::Overlay);
    confetti->SetSortingOrder(order::c_CONFETTI);
    confetti->SetSharedMaterial(Material::Flat(Sprite::Load("effects/confetti")));
    confetti->m_PlayOnEnable = false;
    confetti->m_UseUnscaledTime = true;
    confetti->m_Duration = 0.3f;
    // A hundred pieces in three waves. The last wave starts at 0.2 seconds and a piece lives 3.6
    // at most, so the air is clear after some 3.8.
    confetti->m_Bursts = {{0, 50}, {0.1f, 30}, {0.2f, 20}};
    confetti->m_Shape.Angle = 28;
    confetti->m_StartLifetime = {2.2f, 3.6f};
    confetti->m_StartSpeed = {1400, 4600};
    confetti->m_StartSize = {26, 46};
    confetti->m_SizeFactors = {0.65f, 1};
    confetti->m_StartRotation = {0, 360};
    confetti->m_Spin = {-260, 260};
    confetti->m_Tumble = {240, 720};
    confetti->m_StartColors = {theme::c_PINK, theme::c_CYAN, theme::c_YELLOW, theme::c_GREEN, theme::c_ORANGE, c_WHITE};
    confetti->m_Gravity = {0, -1100, 0};
    confetti->m_Drag = 2.6f;
    // Opaque for the first 0.8 of a piece's life, then fading: one that lives 3 seconds starts to
    // fade at 2.4.
    confetti->m_ColorOverLife = {{0.8f, c_WHITE}, {1, c_WHITE.WithAlpha(0)}};
    return confetti;
}

}  // namespace content
