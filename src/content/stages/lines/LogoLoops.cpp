/*
 * Supplies the loops of the logo stage, either loaded from an asset or baked by physics. To bake,
 * a walled box with a path creator is instantiated and launched, and the runtime is stepped by
 * hand until the creator is idle or time is up; the points are then read from that level's spline.
 * Loading refuses an asset whose loops don't fit the level table. The walls can also be built on
 * their own, as solids or triggers.
 */
#include "content/stages/lines/LogoLoops.h"

#include "engine/base/Files.h"
#include "engine/base/Serialize.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "game/stages/logos/Level3.h"
#include "game/stages/logos/PathCreator.h"
#include "game/stages/logos/SplinePath.h"

using namespace engine;
using Project::Level3Namespace::PathCreator;

namespace content {
namespace {

constexpr float c_WALL_THICKNESS = 0.3f;
constexpr float c_BODY_RADIUS = 0.1f;
constexpr float c_CONTACT_SKIN = 0.01f;  ///< Solids touch this far apart.
constexpr float c_BAKE_SPEED = 0.025f;
constexpr float c_STOP_DISTANCE = 0.09f;
// From the lower left corner: near it, so that mirrored boxes meet in one burst, but where no loop runs into a corner.
constexpr Vec2 c_START{0.135f, 0.005f};

PathCreator* addPathCreator(SceneObject* i_Root, const LogoTable& i_Table)
{
    const Vec2 half = Vec2(i_Table.Width, i_Table.Height) / 2.f;
    // The walls stand back by the body's radius and the skin, so that its centre turns at the
    // logo's edge: for a half size of 1, the inner face lies at 1 + 0.1 + 0.01 = 1.11.
    AddWalls(i_Root, half + c_BODY_RADIUS + c_CONTACT_SKIN, false);

    SceneObject* body = i_Root->AddChild("Path Creator");
    // Friction would bend the path at each bounce.
    body->Add<CircleCollider2D>(c_BODY_RADIUS)->m_Material.Friction = 0;
    auto* creator = body->Add<PathCreator>();
    creator->m_Body = body->Add<Rigidbody2D>();
    // The box is centred on its root, so taking off half its size measures the start from the
    // lower left corner.
    creator->m_InitialPosition = Vec3(c_START - half, 0);
    creator->m_Speed = c_BAKE_SPEED;
    creator->m_StopDistance = c_STOP_DISTANCE;
    for (size_t level = 0; level < i_Table.Data.size(); ++level)
        creator->m_Splines.emplace_back(i_Root->AddChild("Loop")->Add<SplinePath>());
    return creator;
}

}  // namespace

void AddWalls(SceneObject* i_Parent, Vec2 i_HalfSize, bool i_AreTriggers)
{
    constexpr std::pair<const char*, Vec2> c_SIDES[]{
        {"Left", {-1, 0}}, {"Right", {1, 0}}, {"Top", {0, 1}}, {"Bottom", {0, -1}}};
    for (const auto& [side, outward] : c_SIDES) {
        // The centre lies half a thickness outwards, which puts the wall's inner face exactly at
        // the half size.
        SceneObject* wall = i_Parent->AddChild(side, Vec3(outward * (i_HalfSize + c_WALL_THICKNESS / 2), 0));
        wall->SetTag(side);
        // Along the outward axis the wall is as thick as the constant, and along the other it
        // spans the box. For a half size of {2, 3} the left wall is 0.3 by 2 * 3.3 = 6.6, and the
        // extra length closes the corners.
        const Vec2 size = glm::mix(2.f * (i_HalfSize + c_WALL_THICKNESS), Vec2(c_WALL_THICKNESS), glm::abs(outward));
        wall->Add<BoxCollider2D>(size)->m_IsTrigger = i_AreTriggers;
    }
}

std::vector<LogoLoop> LoadLogoLoops()
{
    const auto& levels = Level3::m_Parameters().Data.Data;
    const Json asset = Assets::LoadJson(k_LogoLoopsAsset);
    std::vector<LogoLoop> loops;
    for (const Json& corners : asset.Items()) {
        LogoLoop& loop = loops.emplace_back();
        for (const Json& corner : corners.Items())
            loop.emplace_back(FromJson<Vec2>(corner), 0);
    }
    // A loop for K = 3 and M = 2 must have 2 * 5 + 1 = 11 points.
    const auto fits = [](const LogoLoop& i_Loop, const auto& i_Level) {
        return std::ssize(i_Loop) == 2 * (i_Level.K + i_Level.M) + 1;
    };
    // Also fails if there are more or fewer loops than levels.
    if (!std::ranges::equal(loops, levels, fits))
        asset.Fail("must hold a loop for the K and M of each logo: run bake-loops");
    return loops;
}

LogoLoop BakeLogoLoop(Runtime& io_Runtime, int i_Level)
{
    const LogoTable& table = Level3::m_Parameters().Data;
    PathCreator* creator = nullptr;
    // The builder sets the creator, which belongs to the box and must not be used once the box is
    // destroyed.
    SceneObject* box =
        Template("Box", [&](SceneObject* i_Root) { creator = addPathCreator(i_Root, table); }).Instantiate();
    creator->m_Level = i_Level;
    creator->launch();

    // Twice the time the loop takes at bake speed: a distance of 1 needs 40 seconds and is given
    // 80. Without a limit, a body that misses its start would keep the bake running.
    const double deadline = Time::Now() + 2 * table.Data.at(i_Level).Distance() / c_BAKE_SPEED;
    while (!creator->IsIdle() && Time::Now() < deadline)
        io_Runtime.Frame(Time::c_LONGEST_FRAME);
    // Copied out before the box goes, since the spline is part of it. The check comes last, so the
    // box is gone even if the bake fails.
    LogoLoop loop = creator->m_Splines[i_Level]->LocalPoints();
    box->DestroyNow();
    Require(!loop.empty(), "the loop missed its start: bake more slowly, or choose smaller K and M");
    return loop;
}

}  // namespace content
