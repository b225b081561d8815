/*
 * Plays the game at random, by taps, drags, walks, pauses, restarts, new window sizes and failing
 * services. Play repeats one weighted action and a short rest until its virtual time is up, then
 * puts the services and the window back in order. All chance comes from one generator, so the
 * order of the draws is part of a play's course. Targets are taken from what is on screen at that
 * moment, leaving out the harmful debug tools.
 */
#include "driver/Monkey.h"

#include "driver/HallQueries.h"
#include "driver/Thumb.h"
#include "driver/Touching.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/ui/PointerRouter.h"
#include "game/hall/currency/CurrencyItem.h"
#include "game/hall/pads/ActivatePanel.h"

#include <fmt/core.h>

using namespace engine;

namespace driver {
namespace {

/// For each service, the commands that say how it answers. The first is the one under which it works.
const std::vector<std::vector<std::string_view>> k_ServiceMoods = {
    {"network on", "network off"},
    {"ads fill", "ads nofill", "ads fail"},
    {"store ask", "store approve", "store decline"},
};

/// The debug tools that abort the game, raise errors, or move the banner over the way out, which is all that they are
/// for: buttons, or whatever lies within these objects.
constexpr std::string_view k_Harmful[] = {"Fatal Crash", "Start Errors", "Mediation Tester"};

constexpr Vec2Int c_SCREEN_SIZES[] = {{540, 960}, {411, 960}, {720, 960}, {1280, 720}, {1125, 2436}, {1, 1}};
constexpr float c_LONGEST_REST = 0.6f;
constexpr float c_LONGEST_DRAG = 0.5f;
constexpr float c_LONGEST_HOLD = 2;
constexpr int c_LONGEST_ABSENCE = 600;
constexpr float c_LONGEST_STAY = 4;
constexpr float c_ON_THE_SPOT = 0.3f;
constexpr int c_PIXEL_TRIES = 10;

// Looks at the object and everything above it, so a label inside a harmful button counts too.
// Null, where nothing lies under a pixel, is harmless.
bool isHarmful(const SceneObject* i_Object)
{
    for (; i_Object; i_Object = i_Object->Parent())
        if (std::ranges::find(k_Harmful, i_Object->Name()) != std::end(k_Harmful))
            return true;
    return false;
}

}  // namespace

Monkey::Monkey(Driver& io_Driver)
    : m_Driver(io_Driver),
      m_Random(io_Driver.Options().Seed << 32 ^ std::llround(io_Driver.Seconds() / Driver::c_FRAME))
{}

void Monkey::Play(double i_Seconds)
{
    // An earlier command may have left the game paused.
    m_Driver.RunScript("resume");
    const Vec2Int size = Screen::Size();
    // The time is checked between actions only, so the last one may run past the end.
    for (const double end = m_Driver.Seconds() + i_Seconds; m_Driver.Seconds() < end; ++m_ActionCount) {
        act();
        m_Driver.Wait(m_Random.Range(0.f, c_LONGEST_REST));
    }
    // The first mood of each service is the working one, and it would otherwise be lost here, as
    // the driver keeps such settings over restarts.
    for (const auto& moods : k_ServiceMoods)
        m_Driver.RunScript(moods.front());
    Screen::SetSize(size);
    m_Driver.Frame();
}

void Monkey::act()
{
    struct Habit {
        int Percent;
        void (Monkey::*Do)();
    };
    // The shares add up to 100, so a new habit must take its share from the others.
    constexpr Habit c_HABITS[] = {{34, &Monkey::tapButton},   {8, &Monkey::tapAnywhere}, {8, &Monkey::doubleTap},
                                  {4, &Monkey::tapTwoAtOnce}, {17, &Monkey::drag},       {20, &Monkey::travel},
                                  {3, &Monkey::pause},        {1, &Monkey::restart},     {2, &Monkey::resize},
                                  {3, &Monkey::upsetService}};
    int roll = m_Random.Range(0, 100);
    // Takes off each share until the roll falls below 0: 45 goes to 11, 3 and then -5, which is
    // doubleTap.
    for (const Habit& habit : c_HABITS)
        if ((roll -= habit.Percent) < 0)
            return (this->*habit.Do)();
}

Vec2 Monkey::anyPixel()
{
    Vec2 pixel;
    for (int tries = 0; tries < c_PIXEL_TRIES; ++tries) {
        // Braces work out their values from left to right, so x is drawn before y with every
        // compiler.
        pixel = Vec2{m_Random.Value(), m_Random.Value()} * Vec2(Screen::Size());
        if (!isHarmful(PointerRouter::ObjectAt(pixel)))
            break;
    }
    return pixel;
}

Vec2 Monkey::anyButton()
{
    auto buttons = PressableButtons();
    std::erase_if(buttons, isHarmful);
    // With no button left to press, any pixel will do.
    return buttons.empty() ? anyPixel() : *ScreenPosition(*m_Random.Pick(buttons));
}

void Monkey::tapButton()
{
    TapAt(m_Driver, anyButton());
}

void Monkey::tapAnywhere()
{
    TapAt(m_Driver, anyPixel());
}

void Monkey::doubleTap()
{
    // Chosen once, so the second tap hits the same place even if the first has changed what lies
    // there.
    const Vec2 pixel = anyButton();
    TapAt(m_Driver, pixel);
    TapAt(m_Driver, pixel);
}

void Monkey::tapTwoAtOnce()
{
    const Vec2 pixels[] = {anyButton(), anyButton()};
    // Both fingers go down within one frame and up within the next; they may be on the same
    // button.
    for (const eTouchPhase phase : {eTouchPhase::Began, eTouchPhase::Ended}) {
        for (const int finger : {0, 1})
            Input::Push({phase, pixels[finger], finger});
        m_Driver.Frame();
    }
}

void Monkey::drag()
{
    // Named one by one, since the order in which arguments are worked out is the compiler's choice.
    const Vec2 from = anyPixel();
    const Vec2 to = anyPixel();
    const float seconds = m_Random.Range(0.f, c_LONGEST_DRAG);
    Drag(m_Driver, from, to, seconds, m_Random.Range(0.f, c_LONGEST_HOLD));
}

void Monkey::travel()
{
    // Where the player cannot be steered, a button is pressed instead.
    if (!Thumb::CanSteer())
        return tapButton();
    std::vector<Vec3> places;
    if (m_Random.Range(0, 2) == 0)
        for (const CurrencyItem* pickup : PickupsOnFloor())
            places.push_back(pickup->Owner()->Position());
    // Also reached when pickups were wanted but none lie on the floor. If there are no pads
    // either, the monkey just waits.
    if (places.empty())
        for (const auto& pad : Scenes::FindAll<ActivatePanel>())
            places.push_back(pad->Owner()->Position());
    if (!places.empty())
        Thumb(m_Driver).RunTo(m_Random.Pick(places), c_ON_THE_SPOT);
    m_Driver.Wait(m_Random.Range(0.f, c_LONGEST_STAY));
}

void Monkey::pause()
{
    // No frame runs between these commands, so on resuming the game finds up to ten minutes gone
    // at once. The blanks before the later names are skipped by Word.
    m_Driver.RunScript(fmt::format("pause\n clock {}\n resume", m_Random.Range(0, c_LONGEST_ABSENCE)));
}

void Monkey::restart()
{
    m_Driver.RunScript("restart");
}

void Monkey::resize()
{
    Screen::SetSize(m_Random.Pick(c_SCREEN_SIZES));
    m_Driver.Frame();
}

void Monkey::upsetService()
{
    // Picks a service first and then its mood, so a service with more moods is not upset more
    // often. The mood lasts until another replaces it or Play ends.
    m_Driver.RunScript(m_Random.Pick(m_Random.Pick(k_ServiceMoods)));
}

}  // namespace driver
