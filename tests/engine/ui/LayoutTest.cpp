/*
 * Checks where rectangles end up on the screen when anchors, parents, scalers, cameras and layout
 * groups change. Elements are placed on the fixture's canvas, whose screen is 540 by 960 until a
 * test resizes it. Positions count from the lower left corner. Some results are read straight
 * after a change and others after a frame, and the difference shows what is worked out on demand.
 */
#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTweens.h"

#include <functional>

using namespace engine;
using LayoutTest = UiTest;

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsThroughEveryLevelWhenTheScreenChanges)
{
    auto* panel = AddAt<RectTransform>(m_Canvas, {});
    // An uneven pivot, which must not influence where the stretched rectangle lies.
    panel->SetPivot({0.2f, 1});
    panel->Stretch(10, 20, 30, 40);
    auto* corner = AddAt<RectTransform>(panel, {});
    corner->Place(anchor::c_TOP_RIGHT, {-5, -5}, {50, 30}, anchor::c_TOP_RIGHT);
    // Inactive elements must follow the screen as well.
    corner->Owner()->SetActive(false);

    Screen::SetSize({800, 600});
    Frames(1);
    // The margins are left, bottom, right and top, so the panel reaches from (10, 20) to (770,
    // 560). The corner ends 5 inside that, at (765, 555), and starts 50 and 30 before it.
    EXPECT_THAT(panel->ScreenRect(nullptr).Min, IsAt(10, 20));
    EXPECT_THAT(corner->ScreenRect(nullptr).Min, IsAt(715, 525));

    // Moves the lower left corner alone: 560 - 100 leaves a height of 460, and the element at the
    // top right stays where it was.
    panel->SetOffsetMin({10, 100});
    EXPECT_THAT(panel->Size(), IsAt(760, 460));
    EXPECT_THAT(corner->ScreenRect(nullptr).Max(), IsAt(765, 555));
}

TEST_F(LayoutTest, MovingOrReparentingTheObjectChangesTheAnchoredPosition)
{
    auto* icon = AddAt<RectTransform>(m_Canvas, {{0, 0}, {10, 10}});
    icon->Owner()->SetPosition({100, 200, 0});
    EXPECT_THAT(icon->AnchoredPosition(), IsAt(100, 200));
    Screen::SetSize({800, 600});
    Frames(1);
    EXPECT_THAT(icon->Owner()->Position(), IsAt(100, 200));

    auto* panel = AddAt<RectTransform>(m_Canvas, {{60, 50}, {300, 300}});
    icon->Owner()->SetParent(panel->Owner());
    EXPECT_THAT(icon->Owner()->Position(), IsAt(100, 200));
    // The world position is kept, so the anchored one is now measured from the panel's corner: 100
    // - 60 and 200 - 50. Moving it to zero brings the icon to that corner.
    EXPECT_THAT(icon->AnchoredPosition(), IsAt(40, 150));

    tween::AnchoredMove(icon, {0, 0}, 0.1f);
    Wait(0.2f);
    EXPECT_THAT(icon->Owner()->Position(), IsAt(60, 50));
}

TEST_F(LayoutTest, TheScalerBlendsBetweenWidthAndHeight)
{
    auto* scaler = m_Canvas->Owner()->Add<CanvasScaler>(Vec2(1080, 480));
    // The screen is 0.5 times as wide and 2 times as high as the reference. The blend is
    // geometric, so halfway gives 1 and not the average of 1.25.
    for (const auto& [match, factor] : {std::pair(0.f, 0.5f), {0.5f, 1.f}, {1.f, 2.f}}) {
        scaler->SetMatchWidthOrHeight(match);
        EXPECT_FLOAT_EQ(m_Canvas->ScaleFactor(), factor);
        EXPECT_THAT(m_Canvas->Rectangle()->Size(), IsAt(540 / factor, 960 / factor));
        EXPECT_THAT(m_Canvas->Rectangle()->ScreenRect(nullptr).Max(), IsAt(540, 960));
    }
    // Matching the height gives a factor of 2 and a canvas just 270 wide. The least width of 540
    // brings the factor down to 1.
    scaler->m_LeastSize = {540, 0};
    EXPECT_FLOAT_EQ(m_Canvas->ScaleFactor(), 1);
}

TEST_F(LayoutTest, ANestedCanvasFindsItsOutermostAgainWhenTheTreeAboveItChanges)
{
    SceneObject* holder = SceneObject::Create("Holder");
    const Canvas* inner = holder->AddChild("Inner")->Add<Canvas>();
    Frames(1);
    EXPECT_EQ(inner->Root(), inner);

    // A new parent counts at once, without a frame in between.
    holder->SetParent(m_Canvas->Owner());
    EXPECT_EQ(inner->Root(), m_Canvas);
    holder->SetParent(nullptr);
    EXPECT_EQ(inner->Root(), inner);

    Canvas* outer = holder->Add<Canvas>();
    EXPECT_EQ(inner->Root(), outer);
    // Destroy takes effect at the frame's end, hence the frame before the check.
    outer->Destroy();
    Frames(1);
    EXPECT_EQ(inner->Root(), inner);
}

TEST_F(LayoutTest, ACanvasBeforeACameraKeepsFillingTheScreenAsTheCameraMoves)
{
    auto* camera = SceneObject::Create("Camera")->Add<Camera>();
    m_Canvas->SetRenderMode(eDrawSpace::Camera);
    m_Canvas->SetWorldCamera(camera);
    const auto* icon = AddAt<RectTransform>(m_Canvas, {{100, 200}, {40, 40}});
    for (const bool isOrthographic : {false, true}) {
        camera->SetOrthographic(isOrthographic);
        camera->Owner()->SetPosition(camera->Owner()->Position() + Vec3(3, 9, -4));
        camera->Owner()->Rotate({50, 20, 0});
        Frames(1);
        EXPECT_THAT(icon->ScreenRect(camera).Min, IsAt(100, 200));
        // The object's position is the middle of its rectangle: 100 + 40 / 2 and 200 + 40 / 2.
        EXPECT_LT(glm::distance(m_Canvas->ScreenToWorld({120, 220}), icon->Owner()->Position()), 0.001f);
    }
}

TEST_F(LayoutTest, ACanvasFitsAgainWhateverItFollowsChanges)
{
    auto* camera = SceneObject::Create("Camera")->Add<Camera>();
    m_Canvas->SetRenderMode(eDrawSpace::Camera);
    m_Canvas->SetWorldCamera(camera);
    auto* scaler = m_Canvas->Owner()->Add<CanvasScaler>(Vec2(540, 960));
    SceneObject* holder = SceneObject::Create("Holder");
    // The changes add up, as none is taken back before the next. The canvas has to overrule the
    // last direct changes to its own scale and rectangle, and to undo the effect of its parent's
    // pose.
    const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
        {"field of view", [&] { camera->SetFieldOfView(30); }},
        {"orthographic", [&] { camera->SetOrthographic(true); }},
        {"orthographic size", [&] { camera->SetOrthographicSize(2); }},
        {"plane distance", [&] { m_Canvas->m_PlaneDistance = 4; }},
        {"least size",
         [&] {
             scaler->m_LeastSize = {1080, 0};
         }},
        {"parent", [&] { m_Canvas->Owner()->SetParent(holder); }},
        {"parent's pose",
         [&] {
             holder->SetLocalScale(Vec3(2)), holder->SetPosition({1, 2, 3});
         }},
        {"own scale", [&] { m_Canvas->Owner()->SetLocalScale(c_ONE); }},
        {"own rectangle",
         [&] {
             m_Canvas->Rectangle()->SetSize({10, 10});
         }},
        {"scaler gone", [&] { scaler->Destroy(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        // The scaler is still there until the first of these frames ends, so its absence shows in
        // the second.
        Frames(2);
        // The canvas is measured in its own units, so its size times the scale factor must give
        // the screen again.
        EXPECT_THAT(m_Canvas->Rectangle()->Size(), IsAt(540 / m_Canvas->ScaleFactor(), 960 / m_Canvas->ScaleFactor()));
        EXPECT_THAT(m_Canvas->Rectangle()->ScreenRect(camera).Min, IsAt(0, 0));
        EXPECT_THAT(m_Canvas->Rectangle()->ScreenRect(camera).Max(), IsAt(540, 960));
    }
    // Without a scaler the factor falls back to 1, although the least width had halved it before.
    EXPECT_FLOAT_EQ(m_Canvas->ScaleFactor(), 1);
}

TEST_F(LayoutTest, AGroupLinesUpItsChildrenAndClosesGaps)
{
    auto* group = AddAt<LayoutGroup>(m_Canvas, {{0, 0}, {200, 400}});
    group->m_Spacing = 10;
    group->m_Alignment = anchor::c_TOP_RIGHT;
    auto* first = AddAt<RectTransform>(group, {{}, {50, 100}});
    auto* second = AddAt<RectTransform>(group, {{}, {80, 60}});
    // The group lines up rectangles and not pivots, so this must make no difference.
    second->SetPivot({0, 1});
    Frames(1);
    // In a column from the top right, the first child takes 300 to 400. The second starts 10 below
    // it, at 290, and is 60 high, which puts its lower edge at 230.
    EXPECT_THAT(first->ScreenRect(nullptr).Min, IsAt(150, 300));
    EXPECT_THAT(second->ScreenRect(nullptr).Min, IsAt(120, 230));

    group->m_Direction = eLayout::Row;
    group->m_FitsContent = true;
    Frames(1);
    // The row is 50 + 10 + 80 = 140 wide and shrinks around the group's middle at 100, so it ends
    // at 170 and the second child starts at 90. The height stays 400, because the group fits its
    // content along the row alone.
    EXPECT_THAT(second->ScreenRect(nullptr).Min, IsAt(90, 340));
    first->Owner()->SetActive(false);
    Frames(1);
    // The inactive child gives up its place and its spacing. The group is now 80 wide, from 60 to
    // 140.
    EXPECT_THAT(group->Rectangle()->Size(), IsAt(80, 400));
    EXPECT_THAT(second->ScreenRect(nullptr).Min, IsAt(60, 340));
}
