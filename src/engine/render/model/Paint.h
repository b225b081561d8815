#pragma once

#include "engine/render/model/Piece.h"

namespace engine {

class Palette;

/// The paint that a node of a model sets and hands down. Colours stay unresolved until a shape uses them, as a palette
/// further down may still change them.
struct Paint {
    static bool IsKey(std::string_view i_Key);

    /// Takes over what the node sets.
    void Read(const Json& i_Node);
    /// The node's shape in this paint.
    Piece Apply(const Json& i_Node, const Palette& i_Palette) const;

    const Json* Bottom = nullptr;
    const Json* Top = nullptr;
    float Gloss = 0.35f;
    float Emission = 0;
    std::optional<float> Glow;
    SpritePtr Image;
    float Tile = 0;
    Vec2 Scroll{0};
    std::optional<eBlend> Blend;
};

}  // namespace engine
