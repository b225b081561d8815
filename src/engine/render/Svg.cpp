/*
 * Reads an SVG asset, refuses what could not be drawn as meant, and turns it into bitmaps of any
 * scale. The constructor parses the text only to check it and to learn the size and border. The
 * text itself is kept, and each call of Rasterise renders from it afresh.
 */
#include "engine/render/Svg.h"

#include "engine/base/Errors.h"
#include "engine/base/Files.h"

#include <SDL2/SDL_image.h>
#include <pugixml.hpp>

#include <array>
#include <sstream>

namespace engine {
namespace {

constexpr float c_LARGEST_SIDE = 4096;

/// The rasteriser would leave these out without a word.
bool isUndrawable(const pugi::xml_node& i_Node)
{
    constexpr std::array<std::string_view, 7> k_Elements{"text", "use",     "filter", "clipPath",
                                                         "mask", "pattern", "image"};
    return std::ranges::find(k_Elements, i_Node.name()) != k_Elements.end();
}

}  // namespace

// The text is read through m_Asset, so that member must stay declared before m_Text.
Svg::Svg(std::string i_Asset) : m_Asset(std::move(i_Asset)), m_Text(Assets::Read(m_Asset))
{
    pugi::xml_document document;
    if (const auto result = document.load_buffer(m_Text.data(), m_Text.size()); !result)
        fail(std::string(result.description()) + " at byte " + std::to_string(result.offset));
    if (const auto node = document.find_node(isUndrawable))
        fail(std::string("<") + node.name() + "> cannot be drawn: use paths and shapes");

    const pugi::xml_node root = document.child("svg");
    m_Size = glm::round(Vec2(root.attribute("width").as_float(), root.attribute("height").as_float()));
    // A missing root or attribute reads as 0 and is caught here too. The negated form also refuses
    // NaN, which fails every comparison.
    if (!(m_Size.x >= 1 && m_Size.y >= 1 && m_Size.x <= c_LARGEST_SIDE && m_Size.y <= c_LARGEST_SIDE))
        fail("the root must be an <svg> with a width and a height of 1 to 4096");

    if (const auto border = root.attribute("data-border")) {
        std::istringstream numbers(border.value());
        // The names bind to the margins in their declared order, which must stay left, bottom,
        // right, top.
        auto& [left, bottom, right, top] = m_Border;
        if (!(numbers >> left >> bottom >> right >> top) || std::min({left, bottom, right, top}) < 0 ||
            left + right > m_Size.x || bottom + top > m_Size.y)
            fail("data-border must be four widths (left, bottom, right, top) that fit the picture");
    }
}

Bitmap Svg::Rasterise(float i_Scale) const
{
    // A side of 33 at scale 1.5 is 49.5 and becomes 50; a tiny scale still leaves one pixel.
    const Vec2Int size = glm::max(Vec2Int(glm::ceil(m_Size * i_Scale)), 1);
    // SDL reads straight from m_Text without a copy, and the loader leaves the source open, so it
    // is closed here.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(m_Text.data(), static_cast<int>(m_Text.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source.get(), size.x, size.y), SDL_FreeSurface);
    if (!surface)
        fail(SDL_GetError());

    Bitmap bitmap(size.x, size.y);
    // The surface may differ from the size asked for, as the loader keeps the picture's
    // proportions. Only the overlap is copied; the rest stays transparent.
    for (int y = 0; y < std::min(size.y, surface->h); ++y) {
        const auto* row =
            reinterpret_cast<const Pixel*>(static_cast<const std::byte*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < std::min(size.x, surface->w); ++x) {
            const auto scaled = [&](int i_Channel) {
                // Multiplies by the alpha, as Pixel demands, and rounds to the nearest: 3 at alpha
                // 128 is 1.5 and gives 2, not 1.
                return static_cast<std::uint8_t>((i_Channel * row[x].A + 127) / 255);
            };
            bitmap.At(x, y) = {scaled(row[x].R), scaled(row[x].G), scaled(row[x].B), row[x].A};
        }
    }
    return bitmap;
}

void Svg::fail(const std::string& i_Fault) const
{
    throw DataError(m_Asset + ": " + i_Fault);
}

}  // namespace engine
