/*
 * Paints a sprite into its rectangle, whole, sliced or partly filled. Paint first settles the
 * sprite and the area, then chooses between a sector, nine slices and a plain rectangle. Side
 * fills shrink the area itself, whereas the round fills keep it whole and cut it into triangles.
 */
#include "engine/ui/Image.h"

#include "engine/render/FlatBatch.h"

#include <array>

namespace engine {
namespace {

bool hasBorder(const Sprite& i_Sprite)
{
    const auto& [left, bottom, right, top] = i_Sprite.Border();
    return left + bottom + right + top > 0;
}

Rect fitted(const Rect& i_Area, Vec2 i_Shape)
{
    // The tighter axis sets the scale: a 50 by 50 sprite in a 200 by 100 area grows by 2, not 4,
    // and sits centred at 100 by 100.
    const Vec2 size = i_Shape * std::min(i_Area.Size.x / i_Shape.x, i_Area.Size.y / i_Shape.y);
    return {i_Area.Center() - size / 2.f, size};
}

/// The part of the unit square that a fill from a side shows.
Rect filledPart(eFill i_Fill, float i_Amount)
{
    switch (i_Fill) {
    case eFill::FromLeft: return {{0, 0}, {i_Amount, 1}};
    case eFill::FromRight: return {{1 - i_Amount, 0}, {i_Amount, 1}};
    case eFill::FromBottom: return {{0, 0}, {1, i_Amount}};
    case eFill::FromTop: return {{0, 1 - i_Amount}, {1, i_Amount}};
    default: return {{0, 0}, {1, 1}};
    }
}

/// A fan about the middle, cut at the corners. Degrees run clockwise from the top.
void paintSector(const Graphic::Brush& i_Brush, const TextureRegion& i_Image, const Rect& i_Area, float i_From,
                 float i_To)
{
    const auto vertex = [&](Vec2 i_Point) {
        FlatVertex corner = i_Brush.Style;
        corner.Position = {i_Area.Min + i_Area.Size * i_Point, 0};
        corner.Uv = i_Image.Uv(i_Point);
        return corner;
    };
    const auto onRim = [&](float i_Degrees) {
        const Vec2 way(std::sin(i_Degrees * c_DEG_TO_RAD), std::cos(i_Degrees * c_DEG_TO_RAD));
        // Dividing by twice the larger component pushes the direction out to the edge of the unit
        // square: at 45 degrees both parts are about 0.71, which gives an offset of 0.5 each, the
        // corner itself.
        return vertex(anchor::c_CENTER + way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
    };
    constexpr std::array<uint32_t, 3> c_TRIANGLE{0, 1, 2};
    // The first corner at or after the start: 0 gives 45, and 100 gives 135. Slices must end at
    // corners, because a triangle spanning one would cut it off. An empty sweep adds nothing.
    float corner = 45 + 90 * std::ceil((i_From - 45) / 90);
    for (float from = i_From; from < i_To; from = corner, corner += 90) {
        const std::array slice{vertex(anchor::c_CENTER), onRim(from), onRim(std::min(corner, i_To))};
        i_Brush.Batch.AddTriangles(i_Image.Page, slice, c_TRIANGLE);
    }
}

}  // namespace

Image::Image(SpritePtr i_Sprite, Color i_Color) : m_Sprite(std::move(i_Sprite))
{
    SetColor(i_Color);
}

void Image::Paint(const Brush& i_Brush) const
{
    const Sprite& sprite = m_OverrideSprite ? *m_OverrideSprite : m_Sprite ? *m_Sprite : *Sprite::White();
    const Rect whole = m_PreserveAspect ? fitted(Rectangle()->LocalRect(), sprite.Size()) : Rectangle()->LocalRect();
    const Rect part = filledPart(m_Fill, m_FillAmount);
    // Filled from the right by 0.25, an area 200 wide starts 150 in and is 50 wide.
    const Rect area{whole.Min + whole.Size * part.Min, whole.Size * part.Size};
    if (area.Size.x <= 0 || area.Size.y <= 0)
        return;

    const TextureRegion& image = sprite.Region();
    const float sweep = 360 * m_FillAmount;
    // Both round fills pass their angles in rising order, so the counterclockwise one moves its
    // start back: 90 degrees with a quarter filled covers 0 to 90.
    if (m_Fill == eFill::Clockwise)
        paintSector(i_Brush, image, area, m_FillStartAngle, m_FillStartAngle + sweep);
    else if (m_Fill == eFill::CounterClockwise)
        paintSector(i_Brush, image, area, m_FillStartAngle - sweep, m_FillStartAngle);
    else if (hasBorder(sprite) && !m_PreserveAspect)
        i_Brush.Batch.AddSliced(sprite, area, m_BorderScale, i_Brush.Style);
    else
        i_Brush.Batch.AddRect({image.Page, image.Uv(part.Min), image.Uv(part.Max())}, area, i_Brush.Style);
}

}  // namespace engine
