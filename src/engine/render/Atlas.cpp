#include "engine/render/Atlas.h"

#include "engine/base/PerRun.h"

namespace engine {
namespace {

/// Cells start and end on whole pixels of the smallest level of detail.
constexpr int c_GRID = 1 << (Atlas::c_LEVELS - 1);
constexpr int c_GUTTER = c_GRID / 2;
constexpr int c_LARGEST_PACKED = 640;

PerRun<Atlas> s_Shared;

int cellSize(int i_Pixels)
{
    return (i_Pixels + 2 * c_GUTTER + c_GRID - 1) / c_GRID * c_GRID;
}

/// The image with its outermost pixels drawn out into a gutter, so that filtering never picks up a neighbour.
Bitmap withGutter(const Bitmap& i_Image)
{
    Bitmap cell(cellSize(i_Image.Width), cellSize(i_Image.Height));
    for (int y = 0; y < cell.Height && !i_Image.Pixels.empty(); ++y) {
        for (int x = 0; x < cell.Width; ++x)
            cell.At(x, y) = i_Image.At(std::clamp(x - c_GUTTER, 0, i_Image.Width - 1),
                                       std::clamp(y - c_GUTTER, 0, i_Image.Height - 1));
    }
    return cell;
}

}  // namespace

Atlas& Atlas::Shared()
{
    return *s_Shared;
}

TextureRegion Atlas::Add(const Bitmap& i_Image)
{
    if (std::max(i_Image.Width, i_Image.Height) > c_LARGEST_PACKED)
        return {std::make_shared<Texture>(i_Image)};

    const Bitmap cell = withGutter(i_Image);
    Shelf& shelf = shelfFor(cell.Width, cell.Height);
    shelf.Page->Write(cell, shelf.Used, shelf.Top);
    const Vec2 size(i_Image.Width, i_Image.Height);
    const Vec2 corner(shelf.Used + c_GUTTER, c_PAGE_SIZE - shelf.Top - c_GUTTER - i_Image.Height);
    shelf.Used += cell.Width;
    return {shelf.Page, corner / float{c_PAGE_SIZE}, (corner + size) / float{c_PAGE_SIZE}};
}

Atlas::Shelf& Atlas::shelfFor(int i_Width, int i_Height)
{
    for (Shelf& shelf : m_Shelves) {
        const bool isSnug = shelf.Height >= i_Height && shelf.Height <= i_Height * 3 / 2 + c_GRID;
        if (isSnug && shelf.Used + i_Width <= c_PAGE_SIZE)
            return shelf;
    }
    const int top = m_Shelves.empty() ? c_PAGE_SIZE : m_Shelves.back().Top + m_Shelves.back().Height;
    if (top + i_Height <= c_PAGE_SIZE)
        return m_Shelves.emplace_back(Shelf{m_Shelves.back().Page, top, i_Height});
    return m_Shelves.emplace_back(
        Shelf{std::make_shared<Texture>(c_PAGE_SIZE, c_PAGE_SIZE, Texture::eKind::Atlas), 0, i_Height});
}

}  // namespace engine
