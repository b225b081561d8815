// Times whole frames of a full hall and of a full stage at 540 x 960. A frame should take at most 16 ms at the median,
// in at most 150 draw calls. `draw-bench FOLDER` also leaves a picture of each scene there.

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Offscreen.h"

#include <benchmark/benchmark.h>
#include <chrono>

using namespace engine;

namespace {

constexpr int c_CHARACTERS = 30;
constexpr int c_PICKUPS = 300;
constexpr int c_STAGE_LINES = 60;
// These frames run before the timed ones and stay out of the figures. At 1/60 s each they carry
// the scene one second on, so trails and confetti have begun to build up when the timing starts.
constexpr int c_WARM_UP_FRAMES = 60;
constexpr int c_FRAMES = 300;
constexpr float c_FRAME = 1.f / 60;

// Set once in main, before the benchmarks run. Empty means that no picture is taken.
std::string s_PictureFolder;

/// Turns its object to and fro about an axis.
class Swing final : public Component {
public:
    // The angle is i_Degrees times a sine, so it runs from minus to plus that many degrees. i_Rate
    // is in radians per second: a rate of 9 gives a full swing in about 0.7 s.
    Swing(Vec3 i_Degrees, float i_Rate, float i_Phase = 0) : m_Degrees(i_Degrees), m_Rate(i_Rate), m_Phase(i_Phase) {}

private:
    void FrameHook() override
    {
        // Replaces the object's whole local rotation, so a fixed turn set on the same object would
        // be lost. That is why a person's half turn sits on the child and the slow swing on its
        // pivot.
        Owner()->SetLocalEuler(m_Degrees * std::sin(static_cast<float>(Time::Now()) * m_Rate + m_Phase));
    }

    Vec3 m_Degrees;
    float m_Rate;
    float m_Phase;
};

SceneObject* place(SceneObject* i_Parent, std::string_view i_Model, Vec3 i_Position, float i_Heading)
{
    SceneObject* model = AddModel(i_Parent, i_Model);
    model->SetLocalPosition(i_Position);
    model->SetLocalEuler({0, i_Heading, 0});
    return model;
}

Color rainbow(float i_Fraction)
{
    return Gradient{{0, Color::Hex(0x2EE6F0)},
                    {0.35f, Color::Hex(0x9B5CFF)},
                    {0.7f, Color::Hex(0xFF4F9A)},
                    {1, Color::Hex(0xFFD23F)}}
        .Evaluate(i_Fraction);
}

void addHud(SceneObject* i_Root)
{
    SceneObject* hud = i_Root->AddChild("Hud");
    hud->Add<Canvas>();
    hud->Add<CanvasScaler>();
    const auto addPanel = [&](Vec2 i_Anchor, Vec2 i_Position, Vec2 i_Size, Color i_Color, std::string_view i_Text) {
        auto* panel = hud->AddChild("Panel")->Add<Image>(Sprite::Disc(), i_Color);
        panel->Rectangle()->Place(i_Anchor, i_Position, i_Size);
        auto* label = panel->Owner()->AddChild("Label")->Add<Text>(i_Text, 64);
        label->Rectangle()->Stretch();
        label->SetOutline(Color::Hex(0x1B1540));
    };
    // The columns are 350 apart and the panels 320 wide, which leaves a gap of 30 between
    // neighbours.
    for (const float x : {-350, 0, 350}) {
        addPanel(anchor::c_TOP, {x, -100}, {320, 100}, Color::Hex(0x151038, 0.8f), "12.5k");
        addPanel(anchor::c_BOTTOM, {x, 140}, {320, 200}, Color::Hex(0x4CD964), "Upgrade\n250");
    }
}

void addCrowd(SceneObject* i_Root)
{
    Random random;
    const auto somewhere = [&] { return Vec3{random.Range(-4.5f, 4.5f), 0, random.Range(-8.f, 10.f)}; };
    for (int i = 0; i < c_CHARACTERS; ++i) {
        SceneObject* pivot = i_Root->AddChild("Walk", somewhere());
        // The person stands 0.6 beside the pivot, so the pivot's swing carries it to and fro along
        // an arc. The phase of i radians keeps the crowd out of step.
        pivot->Add<Swing>(Vec3(0, 90, 0), 0.5f, i);
        // i % 5 / 4.f gives 0, 0.25, 0.5, 0.75 and 1, so five shirt colours go round while the two
        // models alternate.
        SceneObject* person = AddModel(pivot, i % 2 ? "person" : "person:cap", {{"shirt", rainbow(i % 5 / 4.f)}});
        person->SetLocalPosition({0.6f, 0, 0});
        person->SetLocalEuler({0, 180, 0});
        // An arm and the leg of the other side share a sign, so they swing together as in walking.
        for (const auto& [limb, sign] :
             {std::pair{"Arm Left", 1}, {"Arm Right", -1}, {"Leg Left", -1}, {"Leg Right", 1}})
            person->FindDescendant(limb)->Add<Swing>(Vec3(35 * sign, 0, 0), 9, i);
    }
    // Makes six heaps of 50. i % 6 settles i % 3 as well, so the centres in x and z are (-2, -8),
    // (0, -5), (2, -2), (-2, 1), (0, 4) and (2, 7). The factor 0 flattens the random sphere to a
    // disc, and the small lift after it spreads the heap in height.
    for (int i = 0; i < c_PICKUPS; ++i)
        place(i_Root, "cash",
              Vec3(i % 3 * 2 - 2, 0, i % 6 * 3 - 8) + random.InsideUnitSphere() * Vec3(0.9f, 0, 0.9f) +
                  Vec3(0, random.Range(0.f, 0.15f), 0),
              random.Range(0.f, 360.f));
}

void buildHall(SceneObject* i_Root)
{
    AddModel(i_Root, "hall");
    constexpr std::array k_Cabinets{"cabinet", "cabinet:mint", "cabinet:sun"};
    for (int row = 0; row < 6; ++row) {
        const float z = static_cast<float>(row) * 5.6f - 13;
        for (const float side : {-1, 1}) {
            // The right side is one model ahead of the left, so the two cabinets of a row differ:
            // row 0 has "cabinet" and "cabinet:mint", row 2 has "cabinet:sun" and "cabinet".
            SceneObject* cabinet = place(i_Root, k_Cabinets[(row + (side > 0)) % 3], {side * 3, 0, z}, 180 + side * 20);
            cabinet->FindDescendant("Lever")->Add<Swing>(Vec3(0, 0, 30), 6);
            place(i_Root, "table", {side * 5.5f, 0, z + 2}, 0);
            place(i_Root, "plant", {side * 1.9f, 0, z + 0.8f}, 0);
        }
    }
    addCrowd(i_Root);
    addHud(i_Root);

    SceneObject* eye = i_Root->AddChild("Camera");
    eye->SetLocalEuler({50, 15, 0});
    // Needs the rotation set above, because it steps back 21 units along the direction of view.
    // The root's origin thus stays in the middle of the picture whatever the angles are.
    eye->SetLocalPosition(eye->Forward() * -21.f);
    eye->Add<Camera>()->SetFieldOfView(35);
}

// The longer the pendulum, the slower it swings: fraction 0 gives length 0.6 and rate 2.6,
// fraction 0.5 gives 1.6 for both. The last of the 60 has the fraction 59/60, so the rate stays
// above 0.6.
void addPendulum(SceneObject* i_Root, float i_Fraction)
{
    const Color color = rainbow(i_Fraction);
    const float length = 0.6f + 2 * i_Fraction;
    SceneObject* pivot = i_Root->AddChild("Pendulum");
    pivot->Add<SortingGroup>();
    pivot->Add<Swing>(Vec3(0, 0, 175), 2.6f - i_Fraction * 2);

    auto* stick = pivot->Add<LineRenderer>();
    // In local space the stick turns with its pivot, so its ends need no update from frame to
    // frame.
    stick->m_UseWorldSpace = false;
    stick->SetPosition(1, {0, length, 0});
    stick->SetWidth(0.015f);
    stick->SetColor(color.WithAlpha(0.6f));

    SceneObject* tip = pivot->AddChild("Tip", {0, length, 0});
    auto* trail = tip->Add<TrailRenderer>();
    trail->SetWidth(0.03f);
    trail->SetStartColor(color);
    trail->SetEndColor(color.WithAlpha(0));
    auto* dot = tip->Add<SpriteRenderer>();
    dot->SetSprite(Sprite::Disc());
    dot->SetSize(Vec2(0.14f));
    dot->SetColor(color);
    // Comes after the stick, trail and dot are added, since the search finds just the renderers
    // that exist by then.
    for (FlatRenderer* renderer : pivot->GetAllInChildren<FlatRenderer>())
        renderer->SetSharedMaterial(Material::Neon());
}

void buildStage(SceneObject* i_Root)
{
    for (int i = 0; i < c_STAGE_LINES; ++i)
        addPendulum(i_Root, static_cast<float>(i) / c_STAGE_LINES);

    auto* confetti = i_Root->AddChild("Confetti", {0, -4, 0})->Add<ParticleSystem>();
    confetti->SetSharedMaterial(Material::Flat(Sprite::White()));
    confetti->m_IsLooping = true;
    confetti->m_Rate = 100;
    confetti->m_StartSpeed = {3, 6};
    confetti->m_StartSize = {0.06f, 0.12f};
    confetti->m_StartRotation = confetti->m_Tumble = {0, 360};
    confetti->m_StartColors = {rainbow(0), rainbow(0.7f), rainbow(1)};
    confetti->m_Gravity = {0, -7, 0};
    addHud(i_Root);
    i_Root->AddChild("Camera", {0, 0, -10})->Add<Camera>()->SetOrthographic(true);
}

void timeFrames(benchmark::State& io_State, const std::string& i_Name, const Builder& i_Build)
{
    Runtime run({.AssetsFolder = BENCH_ASSETS});
    Offscreen graphics;
    Template(i_Name, i_Build).Instantiate();
    // Drawing happens inside the frame, so one timing covers the scene's update and its drawing
    // together.
    const auto frame = [&] { run.Frame(c_FRAME, [&] { graphics.DrawOffscreen(); }); };
    for (int i = 0; i < c_WARM_UP_FRAMES; ++i)
        frame();

    std::vector<double> times;
    for ([[maybe_unused]] const auto iteration : io_State) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        // Frames are kept one by one because percentiles cannot be had from the library's average.
        // The duration is worked out before the vector grows, so that growth is not part of it.
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // With 300 frames this is index 150 of the sorted times, and the next line takes index 297,
    // the third slowest. Both need at least one frame.
    io_State.counters["p50_ms"] = times[times.size() / 2];
    io_State.counters["p99_ms"] = times[times.size() * 99 / 100];
    io_State.counters["draw_calls"] = graphics.LastFrame().DrawCalls;
    io_State.counters["triangles"] = graphics.LastFrame().Triangles;
    // Comes after the timing, so that reading the picture back costs no measured frame. Without a
    // folder nothing is captured.
    if (!s_PictureFolder.empty() && !graphics.Capture().SavePng(s_PictureFolder + "/" + i_Name + ".png"))
        io_State.SkipWithError("cannot write the picture");
}

}  // namespace

int main(int i_Count, char** i_Arguments)
{
    // Takes the library's own flags out of the arguments, so that a folder is found at index 1
    // even when flags came before it.
    benchmark::Initialize(&i_Count, i_Arguments);
    s_PictureFolder = i_Count > 1 ? i_Arguments[1] : "";
    for (const auto& [name, build] : {std::pair{"hall", &buildHall}, {"stage", &buildStage}})
        benchmark::RegisterBenchmark(name, timeFrames, name, build)
            ->Iterations(c_FRAMES)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
}
