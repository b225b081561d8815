/*
 * Builds a fever meter on a canvas of its own: a bar with flames, a burst, and two signs that take
 * turns. The controller sits on the canvas and is handed the burst and the bar, while the bar is
 * handed its fill and the flames. A small component beside the controller polls it late in the
 * frame to choose the sign. Flames and burst start from one base of sparks and override what
 * differs.
 */
#include "content/stages/FeverMeter.h"

#include "content/kit/Kit.h"
#include "game/stages/fever/FeverBar.h"
#include "game/stages/fever/FeverController.h"

using namespace engine;

namespace content {
namespace {

// The particles take the order one below this, so they lie behind the bar and its labels.
constexpr int c_METER_ORDER = order::c_SCREENS - 2;
constexpr Box c_BAR = Top(20, -336, 540, 54);

/// Shows one object while the meter charges, and another during a fever.
class FeverSigns final : public Component {
public:
    Ref<FeverController> m_Fever;
    Ref<SceneObject> m_Charging;
    Ref<SceneObject> m_InFever;

private:
    // Both signs follow the same flag, so one is shown whenever the other is hidden.
    void LateFrameHook() override
    {
        m_Charging->SetActive(!m_Fever->IsFeverMode());
        m_InFever->SetActive(m_Fever->IsFeverMode());
    }
};

ParticleSystem* addSparks(Node i_Parent, std::string i_Name, const Box& i_Box, std::vector<Color> i_Colors)
{
    auto* sparks = AddBox(i_Parent, std::move(i_Name), i_Box)->Add<ParticleSystem>();
    sparks->SetSpace(eDrawSpace::Overlay);
    sparks->SetSortingOrder(c_METER_ORDER - 1);
    sparks->SetSharedMaterial(Material::Additive(Sprite::Load("effects/spark")));
    // Without this the effect would go off as soon as the stage is shown, not when it is called
    // for.
    sparks->m_PlayOnEnable = false;
    sparks->m_StartColors = std::move(i_Colors);
    sparks->m_SizeOverLife = Curve::Linear(1, 0);
    return sparks;
}

ParticleSystem* addFlames(Node i_Bar)
{
    ParticleSystem* flames = addSparks(i_Bar, "Flames", Whole(), {theme::c_PINK, theme::c_YELLOW, theme::c_ORANGE});
    // Replaces the spark material that addSparks has just set.
    flames->SetSharedMaterial(Material::Additive(Sprite::Load("effects/flame")));
    flames->m_IsLooping = true;
    flames->m_Rate = 70;
    // The flames rise from a strip 540 - 40 = 500 wide, a little narrower than the bar.
    flames->m_Shape = {.Kind = ParticleSystem::eShape::Box, .Size = {c_BAR.Size.x - 40, 10, 0}};
    flames->m_StartLifetime = {0.35f, 0.7f};
    flames->m_StartSpeed = {70, 190};
    flames->m_StartSize = {60, 110};
    return flames;
}

ParticleSystem* addBurst(Node i_Canvas, Color i_Accent)
{
    ParticleSystem* burst = addSparks(i_Canvas, "Burst", Middle(0, 50, 0), {i_Accent, theme::c_YELLOW, c_WHITE});
    burst->m_Duration = 0.2f;
    // Sixty particles at once and thirty more after 0.1 seconds, both within the duration of 0.2.
    burst->m_Bursts = {{0, 60}, {0.1f, 30}};
    burst->m_Shape = {.Kind = ParticleSystem::eShape::Circle, .Radius = 120};
    burst->m_StartLifetime = {0.6f, 1.2f};
    burst->m_StartSpeed = {700, 2200};
    burst->m_StartSize = {40, 100};
    burst->m_Spin = {-200, 200};
    burst->m_Drag = 2.5f;
    return burst;
}

void addSigns(FeverController* i_Fever, Node i_Bar)
{
    auto* signs = i_Fever->Owner()->Add<FeverSigns>();
    signs->m_Fever = i_Fever;
    signs->m_Charging = AddLabel(i_Bar, "Hint", Whole(4), "TAP TO SPEED UP", c_CAPTION.Sized(32))->Owner();
    SceneObject* banner = PlayOnShow(PopIn(AddBox(i_Bar, "Fever Banner")), "ui/fever");
    signs->m_InFever = banner;
    Pulse(AddLabel(banner, "Label", Whole(-22), "FEVER!", c_HEADING.Tinted(theme::c_CREAM)), 1.15f, 0.2f);
    // Hidden from the start, since FeverSigns first chooses between the signs late in a frame, and
    // until then both would show.
    banner->SetActive(false);
}

}  // namespace

FeverController* AddFeverMeter(Node i_Stage, Color i_Accent)
{
    SceneObject* canvas = AddCanvas(i_Stage, "Fever", c_METER_ORDER);
    auto* fever = canvas->Add<FeverController>();
    fever->m_ActivateFeverVFX = addBurst(canvas, i_Accent);

    // The bar keeps to the safe area, whereas the burst hangs from the canvas itself and may fill
    // the screen.
    FeverBar* bar = fever->m_FeverBar = AddBox(AddSafeArea(canvas), "Fever Bar", c_BAR)->Add<FeverBar>();
    bar->m_FillImage = AddBar(bar, "Track", Whole(), eHue::Orange);
    bar->m_FeverModeVFX = addFlames(bar);
    Sway(AddIcon(bar, "Flame", Left(-6, 8, 92), "icons/fever"));
    addSigns(fever, bar);
    return fever;
}

}  // namespace content
