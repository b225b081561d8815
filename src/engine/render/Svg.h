#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// A vector picture from the assets, checked when it is read.
class Svg {
public:
    /// Throws DataError for a file that is missing, malformed, or uses what cannot be drawn.
    explicit Svg(std::string i_Asset);

    Vec2 Size() const { return m_Size; }
    const Sprite::Margins& Border() const { return m_Border; }
    /// At that scale of its size, rounded up to whole pixels.
    Bitmap Rasterise(float i_Scale = 1) const;

private:
    [[noreturn]] void fail(const std::string& i_Fault) const;

    std::string m_Asset;
    std::string m_Text;
    Vec2 m_Size;
    Sprite::Margins m_Border;
};

}  // namespace engine
