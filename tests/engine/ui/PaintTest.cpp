/*
 * Paints a canvas into a batch of triangles and checks the triangles themselves: how much they
 * cover, how they are tinted and how few draw calls they need. Paint refills the shared batch, and
 * Painted reduces it to an area and a centre of weight. The last test goes further and reads real
 * pixels back from an offscreen picture.
 */
#include "UiTest.h"
#include "driver/Allocations.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/Text.h"
#include "support/Offscreen.h"

using namespace engine;

namespace {

class PaintTest : public UiTest {
protected:
    void Paint()
    {
        // Without clearing, triangles of an earlier painting could be measured along with the new
        // ones.
        m_Batch.Clear();
        m_Canvas->Fill(m_Batch, View::Overlay({540, 960}));
    }

    /// Of all that is painted: the area, and where its weight lies.
    std::pair<float, Vec2> Painted()
    {
        Paint();
        float total = 0;
        Vec2 moment;
        for (size_t i = 0; i < m_Batch.Indices().size(); i += 3) {
            const auto at = [&](size_t i_Corner) {
                return m_Batch.Vertices()[m_Batch.Indices()[i + i_Corner]].Position;
            };
            // Half the length of the cross product is the triangle's area whichever way its
            // corners run. Triangles that overlap count twice.
            const float area = glm::length(glm::cross(at(1) - at(0), at(2) - at(0))) / 2;
            total += area;
            // A triangle's centre is the mean of its corners, so the sum of corners times a third
            // of the area is its weighted share. Dividing by the total later gives the common
            // centre, provided that something with an area was painted.
            moment += Vec2(at(0) + at(1) + at(2)) * (area / 3);
        }
        return {total, moment / total};
    }

    FlatBatch m_Batch;
};

}  // namespace

TEST_F(PaintTest, AFillCoversItsShareFromItsSide)
{
    auto* image = AddAt<Image>(m_Canvas, {{0, 0}, {100, 100}});
    image->SetFillAmount(0.25f);
    // A quarter of 100 × 100 is 2500. From the left that is the strip from 0 to 25, with its
    // middle at 12.5; clockwise it is the upper right quadrant, so the turn starts at the top.
    const std::pair<eFill, Vec2> cases[] = {{eFill::FromLeft, {12.5f, 50}},   {eFill::FromRight, {87.5f, 50}},
                                            {eFill::FromBottom, {50, 12.5f}}, {eFill::FromTop, {50, 87.5f}},
                                            {eFill::Clockwise, {75, 75}},     {eFill::CounterClockwise, {25, 75}}};
    for (const auto& [fill, middle] : cases) {
        image->m_Fill = fill;
        EXPECT_NEAR(Painted().first, 2500, 0.1f);
        EXPECT_THAT(Painted().second, IsAt(middle.x, middle.y));
    }
}

TEST_F(PaintTest, GroupsMaterialAndButtonStateAllReachTheGraphic)
{
    m_Canvas->Owner()->Add<CanvasGroup>()->SetAlpha(0.5f);
    auto* button = AddAt<Button>(m_Canvas, {{0, 0}, {100, 100}});
    button->Owner()->Add<CanvasGroup>()->SetAlpha(0.5f);
    auto* face = button->Owner()->Add<Image>(nullptr, Color{1, 0.5f, 0});
    face->SetSharedMaterial(Material::Flat());
    face->SharedMaterial()->SetFloat(Graphic::k_Desaturate, 1);
    button->m_Colors.DisabledColor = {0.5f, 0.5f, 0.5f};
    button->SetInteractable(false);
    // The tint is read after this pause, so a change of the button's colour must have ended within
    // 0.2 seconds.
    Wait(0.2f);

    Paint();
    // The disabled colour halves {1, 0.5, 0} to {0.5, 0.25, 0}, and the two nested groups multiply
    // to an alpha of 0.5 * 0.5 = 0.25.
    EXPECT_EQ(m_Batch.Vertices().at(0).Tint, (Color{0.5f, 0.25f, 0, 0.25f}));
    EXPECT_EQ(m_Batch.Vertices().at(0).Desaturation, 1);
}

TEST_F(PaintTest, ASteadyScreenIsOneDrawCallAndAllocatesNothing)
{
    const auto* list = AddAt<LayoutGroup>(m_Canvas, {{0, 0}, {540, 960}});
    for (int i = 0; i < 5; ++i) {
        auto* face = AddAt<Image>(list, {{}, {300, 120}});
        face->SetSprite(Sprite::Load("ui/button_green"));
        AddAt<Text>(face, {{}, {300, 120}})->SetText("Buy for <sprite=icons/cash> 1,250");
    }
    // These frames and the first painting come before the count, so whatever is set up once, such
    // as buffers growing to size, is not held against the steady state.
    Frames(3);
    Paint();

    const auto before = driver::AllocationCount();
    Frames(1);
    Paint();
    EXPECT_EQ(driver::AllocationCount(), before);
    EXPECT_EQ(m_Batch.Runs().size(), 1);
}

TEST_F(PaintTest, AnOutlinedLetterShowsThroughTheIrisUntilItCloses)
{
    Offscreen graphics;
    AddAt<Image>(m_Canvas, {{0, 0}, {540, 960}})->SetColor({0, 0, 1});
    auto* letter = AddAt<Text>(m_Canvas, {{70, 280}, {400, 400}});
    letter->SetText("O");
    letter->SetFontSize(400);
    letter->SetOutline({1, 0, 0}, 0.04f);
    const auto* iris = AddAt<InverseRoundMask>(m_Canvas, {{70, 280}, {400, 400}});

    // The pure colours from the middle of the screen to its right edge.
    const auto bands = [&] {
        const std::pair<Pixel, char> names[] = {
            {{255, 0, 0, 255}, 'r'}, {{0, 0, 255, 255}, 'b'}, {{255, 255, 255, 255}, 'w'}, {{0, 0, 0, 255}, 'k'}};
        const Bitmap picture = graphics.Capture();
        std::string found;
        // A letter is added only when the colour changes, and blended pixels at soft borders match
        // no name and are passed over. A band therefore appears once, however wide it is.
        for (int x = 270; x < 540; ++x)
            for (const auto& [pixel, name] : names)
                if (picture.At(x, 480) == pixel && !found.ends_with(name))
                    found += name;
        return found;
    };
    // From the middle outwards: the blue backdrop in the hole of the O, its inner outline, the
    // white stroke, the outer outline, the backdrop again, and black beyond the iris.
    EXPECT_EQ(bands(), "brwrbk");
    // An iris of no size leaves no opening, so the whole row is black.
    iris->Rectangle()->SetSizeDelta({0, 0});
    EXPECT_EQ(bands(), "k");
}
