#include "engine/render/Atlas.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Screen.h"

#include <cmath>

namespace engine {
namespace {

/// Cells start and end on whole pixels of the smallest level of detail.
constexpr int c_GRID = 1 << (Atlas::c_LEVELS - 1);
constexpr int c_GUTTER = c_GRID / 2;
/// Larger images are seldom shown, most of them on one screen, and would take much of a page for good.
constexpr int c_LARGEST_PACKED = 512;
static_assert(Atlas::c_PAGE_HEIGHT % (2 * c_GRID) == 0 && Atlas::c_FIRST_PAGE_HEIGHT % c_GRID == 0 &&
              c_LARGEST_PACKED + 2 * c_GUTTER <= Atlas::c_PAGE_HEIGHT);

constexpr float c_DETAIL_STEPS = 4;

PerRun<std::optional<Atlas>> s_Shared;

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

float Atlas::DetailFor(Vec2Int i_Screen)
{
    const Vec2 scale = Vec2(i_Screen) / c_ART_SCREEN;
    // A screen of exactly half the art's size is drawn at half, not at the step above.
    const float steps = std::ceil(std::sqrt(scale.x * scale.y) * c_DETAIL_STEPS - 1e-3f);
    return std::clamp(steps, 1.f, c_DETAIL_STEPS) / c_DETAIL_STEPS;
}

Atlas& Atlas::Shared()
{
    if (!s_Shared->has_value())
        s_Shared->emplace(DetailFor(Screen::Size()));
    return **s_Shared;
}

Atlas::Atlas(float i_Detail)
{
    // What the first page holds shrinks with the square of the detail; rows in proportion to it leave room to spare.
    const int rows = static_cast<int>(std::ceil(c_FIRST_PAGE_HEIGHT * i_Detail / (c_PAGE_HEIGHT / 2)));
    m_FirstPageHeight = std::clamp(rows * (c_PAGE_HEIGHT / 2), c_PAGE_HEIGHT, c_FIRST_PAGE_HEIGHT);
}

bool Atlas::Packs(Vec2Int i_Size)
{
    return std::max(i_Size.x, i_Size.y) <= c_LARGEST_PACKED;
}

TextureRegion Atlas::Add(const Bitmap& i_Image)
{
    if (!Packs({i_Image.Width, i_Image.Height}))
        return {Texture::WrittenOnce(i_Image)};

    const Bitmap cell = withGutter(i_Image);
    std::optional<Vec2Int> corner;
    auto page = m_Pages.begin();
    while (page != m_Pages.end() && !(corner = page->Take({cell.Width, cell.Height})))
        ++page;
    if (!corner) {
        const int height = m_Pages.empty() ? m_FirstPageHeight : c_PAGE_HEIGHT;
        const auto image = std::make_shared<Texture>(c_PAGE_WIDTH, height, Texture::eKind::Atlas);
        page = m_Pages.insert(m_Pages.end(), {image, {Span{}}, height});
        corner = page->Take({cell.Width, cell.Height});
    }
    page->Image->Write(cell, corner->x, corner->y);
    const Vec2 size(i_Image.Width, i_Image.Height), pageSize(c_PAGE_WIDTH, page->Height);
    const Vec2 lowerLeft(corner->x + c_GUTTER, page->Height - corner->y - c_GUTTER - i_Image.Height);
    return {page->Image, lowerLeft / pageSize, (lowerLeft + size) / pageSize};
}

std::optional<Vec2Int> Atlas::Page::Take(Vec2Int i_Size)
{
    std::optional<Vec2Int> best;
    std::size_t bestSpan = 0;
    for (std::size_t first = 0; first < Skyline.size() && Skyline[first].X + i_Size.x <= c_PAGE_WIDTH; ++first) {
        int top = 0;
        for (std::size_t span = first; span < Skyline.size() && Skyline[span].X < Skyline[first].X + i_Size.x; ++span)
            top = std::max(top, Skyline[span].Bottom);
        if (top + i_Size.y <= Height && (!best || top < best->y)) {
            best = Vec2Int(Skyline[first].X, top);
            bestSpan = first;
        }
    }
    if (best)
        raise(bestSpan, best->x + i_Size.x, best->y + i_Size.y);
    return best;
}

/// Fills the columns from the start of a span to `i_Right` down to `i_Bottom`.
void Atlas::Page::raise(std::size_t i_First, int i_Right, int i_Bottom)
{
    auto end = std::find_if(Skyline.begin() + static_cast<std::ptrdiff_t>(i_First), Skyline.end(),
                            [&](const Span& i_Span) { return i_Span.X >= i_Right; });
    // The span under the right edge carries on beyond it.
    if (i_Right < c_PAGE_WIDTH && (end == Skyline.end() || end->X > i_Right))
        end = Skyline.insert(end, {i_Right, std::prev(end)->Bottom});
    const auto first = Skyline.begin() + static_cast<std::ptrdiff_t>(i_First);
    first->Bottom = i_Bottom;
    Skyline.erase(first + 1, end);
}

}  // namespace engine
