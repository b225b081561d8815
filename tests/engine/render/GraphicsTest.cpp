/*
 * Draws small scenes offscreen and checks them by single pixels, whole pictures or the counts of a
 * frame. The fixture gives each test a plain orthographic camera; a test adds meshes, sprites or
 * lines, and reading a pixel at a world position draws a new frame. That matters where a change
 * shows a frame late, as with shadows that move. The sprite tests also follow pictures into the
 * atlas, and how long they are kept.
 */
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderTest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Screen.h"
#include "support/Offscreen.h"

using namespace engine;

namespace {

constexpr Pixel c_RED{255, 0, 0, 255}, c_GREEN{0, 255, 0, 255}, c_BLUE{0, 0, 255, 255}, c_DARK{0, 0, 0, 255};

/// The camera starts orthographic, looking along z at ten units square on black.
class GraphicsTest : public RenderTest {
protected:
    GraphicsTest()
    {
        m_Camera->Owner()->SetLocalPosition({0, 0, -10});
        m_Camera->SetOrthographic(true);
        m_Camera->SetBackgroundColor(c_BLACK);
        // A vignette would darken the picture towards its edges, and the tests compare exact
        // colours.
        m_Camera->m_Vignette = 0;
    }

    Pixel PixelAt(Vec3 i_Point)
    {
        const Vec2Int at(m_Camera->WorldToScreenPoint(i_Point));
        // Screen points count y from the bottom and the bitmap's rows from the top, so the row is
        // turned round. Every call captures a frame of its own, so two calls in a row may see
        // different states.
        return m_Graphics.Capture().At(at.x, Screen::Height() - 1 - at.y);
    }

    static SpriteRenderer* Square(Color i_Color, int i_Order, SceneObject* i_Parent = Scenes::Root())
    {
        auto* square = i_Parent->AddChild("Square")->Add<SpriteRenderer>();
        square->SetSprite(Sprite::White());
        square->SetSize({2, 2});
        square->SetColor(i_Color);
        square->SetSortingOrder(i_Order);
        return square;
    }

    // Declared before the camera, so it exists by the time the camera is created.
    Offscreen m_Graphics;
    Camera* m_Camera = SceneObject::Create("Camera")->Add<Camera>();
};

TEST_F(GraphicsTest, AMeshAppearsWhereTheCameraSaysUnlessItsLayerIsMasked)
{
    const Vec3 spot(2, 1, 3);
    // Fully emissive and without glow, the ball has the same green all over, whatever the light.
    SceneObject* ball = AddModel(
        Scenes::Root(), Model(R"({"shape": "sphere", "radius": 0.4, "color": "#00FF00", "emissive": 1, "glow": 0})"));
    ball->SetLocalPosition(spot);
    // Turned about all three axes, with a screen that is not square, so a mistaken axis or swapped
    // sides would move the ball away from the computed pixel.
    m_Camera->Owner()->SetLocalEuler({5, 10, 20});
    Screen::SetSize({90, 160});
    for (const bool isOrthographic : {true, false}) {
        m_Camera->SetOrthographic(isOrthographic);
        EXPECT_EQ(PixelAt(spot), c_GREEN);
        EXPECT_LT(glm::distance(m_Camera->ScreenToWorldPoint(m_Camera->WorldToScreenPoint(spot)), spot), 1e-4);
    }
    // Clears the bit of layer 0, the ball's layer, and leaves all others set.
    m_Camera->m_CullingMask = ~1u;
    EXPECT_EQ(PixelAt(spot), c_DARK);
}

TEST_F(GraphicsTest, SortingGroupsOutrankTheOrdersWithinThem)
{
    auto* group = SceneObject::Create("Group")->Add<SortingGroup>();
    Square(Color::Hex(0xFF0000), 100, group->Owner());
    Square(Color::Hex(0x0000FF), 99, group->Owner());
    Square(Color::Hex(0x00FF00), 1);
    // The group's own order is still below the green square's 1, so the 100 and 99 inside it do
    // not help. Raised to 2 the whole group comes out on top, and only then does 100 beat 99
    // within it.
    EXPECT_EQ(PixelAt(c_ZERO), c_GREEN);
    group->SetSortingOrder(2);
    EXPECT_EQ(PixelAt(c_ZERO), c_RED);
}

TEST_F(GraphicsTest, ASlicedSpriteIsUprightAndKeepsItsBorderAlsoWhenItJoinsTheAtlasLate)
{
    Square(c_BLACK, -1);
    // Draws a frame with the atlas in use before the flag is loaded, so the flag has to reach a
    // page that has already been drawn from.
    m_Graphics.Capture();
    Asset("sprites/flag.svg",
          R"(<svg width="200" height="200" data-border="0 0 0 100"><rect width="200" height="200" fill="blue"/>
        <rect width="200" height="80" fill="red"/></svg>)");
    SpriteRenderer* flag = Square(c_WHITE, 0);
    flag->SetSprite(Sprite::Load("flag"));
    flag->SetSize({2, 8});
    EXPECT_EQ(PixelAt({0, 3.6f, 0}), c_RED);
    // Stretched as a whole, the red 80 of 200 pixels would take 3.2 of the 8 units, from y = 4
    // down to 0.8, and this point would be red. The border of 100 pixels at the top keeps its
    // size, so the red ends above it.
    EXPECT_EQ(PixelAt({0, 2.8f, 0}), c_BLUE);
}

TEST_F(GraphicsTest, ASpriteIsRasterisedForTheScreenAndAgainOnlyWhenTheScreenGrows)
{
    Asset("sprites/flag.svg",
          R"(<svg width="200" height="200"><rect width="200" height="200" fill="blue"/>
        <rect width="200" height="80" fill="red"/></svg>)");
    SpriteRenderer* flag = Square(c_WHITE, 0);
    flag->SetSprite(Sprite::Load("flag"));
    flag->SetSize({8, 8});
    // The region's share of its page times the page's size gives the picture's size in pixels. The
    // region is asked for anew each time, because a larger screen may replace it.
    const auto rasterised = [&] {
        const TextureRegion& region = flag->GetSprite()->Region();
        return (region.UvMax - region.UvMin) * Vec2(region.Page->Width(), region.Page->Height());
    };
    // Half the reference screen needs half of the 200 pixels, the full one all of them. Back on
    // the small screen the large picture stays in use.
    for (const auto& [screen, pixels] : {std::pair(Vec2Int(540, 960), 100), {{1080, 1920}, 200}, {{540, 960}, 200}}) {
        Screen::SetSize(screen);
        EXPECT_EQ(rasterised(), Vec2(static_cast<float>(pixels))) << screen.x;
        EXPECT_EQ(PixelAt({0, 3, 0}), c_RED);
        EXPECT_EQ(PixelAt({0, -3, 0}), c_BLUE);
    }
}

TEST_F(GraphicsTest, AFullAtlasPageOpensAnotherAndBothAreDrawn)
{
    Asset("sprites/flag.svg",
          R"(<svg width="200" height="200"><rect width="200" height="200" fill="blue"/>
        <rect width="200" height="80" fill="red"/></svg>)");
    SpriteRenderer* flag = Square(c_WHITE, 0);
    flag->SetSprite(Sprite::Load("flag"));
    flag->SetSize({8, 8});
    const TexturePtr first = flag->GetSprite()->Region().Page;
    TextureRegion green;
    // Fills the shared atlas until an image lands on another page than the flag's; the work is all
    // in the condition.
    while ((green = Atlas::Shared().Add(Bitmap(500, 500, Pixel{0, 255, 0, 255}))).Page == first) {
    }

    SpriteRenderer* over = Square(c_WHITE, 1);
    // The sprite gets its picture from a function, here one that returns the region already placed
    // on the second page.
    over->SetSprite(std::make_shared<Sprite>("green", Vec2(500), Sprite::Margins{}, [green] { return green; }));
    over->SetSize({2, 2});
    EXPECT_EQ(PixelAt({0, 3, 0}), c_RED);
    EXPECT_EQ(PixelAt({0, -3, 0}), c_BLUE);
    EXPECT_EQ(PixelAt(c_ZERO), c_GREEN);
}

TEST_F(GraphicsTest, ALargePictureIsKeptOnlyWhileShownAndAPackedOneForTheRun)
{
    Asset("sprites/poster.svg", R"(<svg width="600" height="100"><rect width="600" height="100" fill="red"/></svg>)");
    Asset("sprites/badge.svg", R"(<svg width="60" height="60"><rect width="60" height="60" fill="red"/></svg>)");
    // Weak pointers, so the test itself keeps nothing alive. The poster goes as soon as the
    // statement ends, while the badge is still held elsewhere.
    const std::weak_ptr<const Sprite> poster = Sprite::Load("poster"), badge = Sprite::Load("badge");
    EXPECT_TRUE(poster.expired());
    EXPECT_FALSE(badge.expired());

    const SpritePtr shown = Sprite::Load("poster");
    // While someone holds the poster, loading it again gives the same sprite and not a second
    // copy.
    EXPECT_EQ(Sprite::Load("poster"), shown);
    EXPECT_NE(shown->Region().Page, badge.lock()->Region().Page);
}

TEST_F(GraphicsTest, ShadowsFollowTheirCastersAsTheyComeMoveAndGo)
{
    m_Camera->Owner()->SetLocalPosition({0, 10, 0});
    m_Camera->Owner()->SetLocalEuler({90, 0, 0});
    AddModel(Scenes::Root(), Model(R"({"shape": "plane", "size": [20, 20]})"));
    // The first point is just outside the pillar's base, which reaches 0.75 from its centre, and
    // in its shadow. The second is the pillar's next place; their sum lies in the shadow there.
    const Vec3 beside(1.4f, 0, 0.6f), elsewhere(-2, 0, 0);
    const int lit = PixelAt(beside).R;

    SceneObject* pillar =
        AddModel(Scenes::Root(), Model(R"({"shape": "box", "size": [1.5, 3, 1.5], "at": [0, 1.5, 0]})"));
    EXPECT_LT(PixelAt(beside).R, lit * 0.75);
    EXPECT_NEAR(PixelAt(c_ZERO).R, lit, 2) << "its top is not in its own shadow";
    pillar->SetLocalPosition(elsewhere);
    // These two lines depend on their order: the first frame after the move still has the old
    // shadow, and the second no longer does.
    EXPECT_LT(PixelAt(beside).R, lit * 0.75) << "a caster that moved is redrawn after the frame's meshes";
    EXPECT_EQ(PixelAt(beside).R, lit);
    EXPECT_LT(PixelAt(beside + elsewhere).R, lit * 0.75);
    pillar->SetActive(false);
    EXPECT_EQ(PixelAt(beside + elsewhere).R, lit);
}

TEST_F(GraphicsTest, ShadowsRedrawnWhereCastersSwingAreThoseOfAllCastAnew)
{
    m_Camera->Owner()->SetLocalPosition({0, 10, 0});
    m_Camera->Owner()->SetLocalEuler({90, 0, 0});
    AddModel(Scenes::Root(), Model(R"({"shape": "plane", "size": [20, 20]})"));
    const std::string small = Model(R"({"shape": "box", "size": [0.4, 0.4, 0.4]})");
    const std::string cover = Model(R"({"shape": "box", "size": [8, 0.2, 8], "at": [0, 0.1, 0]})");
    SceneObject* pillar =
        AddModel(Scenes::Root(), Model(R"({"shape": "box", "size": [1.5, 3, 1.5], "at": [0, 1.5, 0]})"));
    SceneObject* swinging = AddModel(Scenes::Root(), small);
    SceneObject* low = AddModel(Scenes::Root(), small);
    low->SetLocalPosition({1.3f, 0.3f, 0});
    // Moves the small box to and fro above the low one, with a frame at each place so the shadows
    // are redrawn each time. It ends at z = 0.3, so each comparison finds it in the same spot.
    const auto swing = [&] {
        for (const float z : {0.3f, -0.3f, 0.3f}) {
            swinging->SetLocalPosition({1.3f, 1, z});
            m_Graphics.Capture();
        }
    };
    // A caster that comes and goes has every caster under it cast anew.
    const auto expectAsCastAnew = [&](const char* i_After) {
        // The first frame lets the shadows catch up with the last move; the second is the settled
        // picture to compare.
        m_Graphics.Capture();
        const Bitmap late = m_Graphics.Capture();
        SceneObject* covering = AddModel(Scenes::Root(), cover);
        m_Graphics.Capture();
        covering->SetActive(false);
        // With the cover gone the scene is as before, but its shadows have been cast from scratch.
        // Any difference is something the partial redraws left behind or lost.
        EXPECT_TRUE(late.Pixels == m_Graphics.Capture().Pixels) << i_After;
    };
    swing();
    expectAsCastAnew("a swing over casters that stay");
    swing();
    // The pillar stays away for the next two comparisons and returns only before the last.
    pillar->SetActive(false);
    swing();
    expectAsCastAnew("a caster gone from under a swing");
    swing();
    low->SetLocalPosition({1.5f, 0.3f, 0});
    swing();
    expectAsCastAnew("a caster under a swing moved");
    pillar->SetActive(true);
    swing();
    // Far enough to refit the map, not so far that the covering caster refits it again: a fit of its own lays the
    // map's texels elsewhere, which alone moves these shadows' edges by up to 20 of 255.
    low->SetLocalPosition({1.3f, 0.3f, 20});
    swing();
    expectAsCastAnew("a caster moved far enough to refit the map");
}

TEST_F(GraphicsTest, ALineHasSoftEdgesAndOnlyNeonGlows)
{
    auto* line = SceneObject::Create("Line")->Add<LineRenderer>();
    line->SetPositions({{-4, 0, 0}, {4, 0, 0}});
    line->SetWidth(0.3f);
    EXPECT_EQ(PixelAt({0, 0.05f, 0}).R, 255);
    // The line's edge is at half its width, 0.15, where a pixel is half covered: 128 of 255. At
    // 0.35 a plain line leaves nothing, so what the neon material shows there is its glow.
    EXPECT_NEAR(PixelAt({0, 0.15f, 0}).R, 128, 4);
    EXPECT_EQ(PixelAt({0, 0.35f, 0}).R, 0);
    line->SetSharedMaterial(Material::Neon());
    EXPECT_GT(PixelAt({0, 0.35f, 0}).R, 20);
}

TEST_F(GraphicsTest, CopiesShareADrawCallAndWhatIsOutOfViewCostsNothing)
{
    const std::string coin = Model(R"({"shape": "box", "size": [1, 1, 1], "shadow": "none"})");
    const auto statsAfterAdding = [&](int i_Count, Vec3 i_Position) {
        while (i_Count-- > 0)
            AddModel(Scenes::Root(), coin)->SetLocalPosition(i_Position);
        // The figures are read after the second draw, so they are not those of the frame in which
        // the new copies first appear.
        m_Graphics.DrawOffscreen();
        m_Graphics.DrawOffscreen();
        return m_Graphics.LastFrame();
    };
    // The copies add up from call to call: 0, 1, 100, 300 and at last 350. The order of these
    // calls is therefore part of the test.
    const Graphics::Stats none = statsAfterAdding(0, c_ZERO), one = statsAfterAdding(1, c_ZERO);
    EXPECT_GT(one.Triangles, none.Triangles);
    EXPECT_LT(one.Triangles, none.Triangles + 44) << "a lone box is merged, and its far side left out";
    const Graphics::Stats few = statsAfterAdding(99, c_ZERO), many = statsAfterAdding(200, c_ONE);
    EXPECT_EQ(many.DrawCalls, few.DrawCalls);
    // As copies the boxes have 44 triangles each, so 200 more add 8800 but no draw call.
    EXPECT_EQ(many.Triangles, few.Triangles + 200 * 44);
    // The view ends 5 units from the centre and these boxes begin at 6.5, so their triangles must
    // not be counted.
    EXPECT_EQ(statsAfterAdding(50, {7, 0, 0}).Triangles, many.Triangles);
}

TEST_F(GraphicsTest, AnyScreenSizeIsDrawn)
{
    AddModel(Scenes::Root(),
             Model(R"({"shape": "box", "size": [9000, 9000, 1], "color": "#FF0000", "emissive": 1, "glow": 0})"));
    for (const Vec2Int& size : {Vec2Int(1, 1), {700, 1}, {1, 700}, {33, 47}}) {
        Screen::SetSize(size);
        // The box covers any view, so even the last pixel of the last row must be red, on screens
        // a single pixel wide or high too.
        EXPECT_EQ(m_Graphics.Capture().At(size.x - 1, size.y - 1), c_RED) << size.x << " x " << size.y;
    }
}

}  // namespace
