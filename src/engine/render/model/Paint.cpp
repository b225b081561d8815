/*
 * Gathers the paint settings of model nodes and turns them into the surface of a piece. Read lays
 * the keys of a node over what the paint already holds, so a copy handed down the tree inherits
 * the rest. Apply then resolves the colours against a palette and looks for a material to share.
 */
#include "engine/render/model/Paint.h"

#include "engine/base/Errors.h"
#include "engine/base/Json.h"
#include "engine/base/PerRun.h"
#include "engine/render/model/Palette.h"

#include <array>

namespace engine {
namespace {

PerRun<std::vector<MaterialPtr>> s_Materials;

/// All models that paint alike share one material, so that they can share a draw call.
MaterialPtr sharedMaterial(const SpritePtr& i_Image, eBlend i_Blend, float i_Glow, Vec2 i_Scroll)
{
    for (const MaterialPtr& known : *s_Materials) {
        // Numbers are compared exactly, so the slightest difference makes a new material.
        if (known->m_Image == i_Image && known->m_Blend == i_Blend && known->m_Glow == i_Glow &&
            known->m_Scroll == i_Scroll)
            return known;
    }
    const MaterialPtr material = Material::Solid(i_Image);
    // The fields are set before the material is shared; a later change would show on everything
    // that uses it.
    material->m_Blend = i_Blend;
    material->m_Glow = i_Glow;
    material->m_Scroll = i_Scroll;
    return s_Materials->emplace_back(material);
}

float readFraction(const Json& i_Value)
{
    if (i_Value.AsFloat() < 0 || i_Value.AsFloat() > 1)
        i_Value.Fail("must be from 0 to 1");
    return i_Value.AsFloat();
}

eBlend readBlend(const Json& i_Value)
{
    const std::string& name = i_Value.AsText();
    if (name != "opaque" && name != "alpha" && name != "add")
        i_Value.Fail("must be opaque, alpha or add");
    return name == "opaque" ? eBlend::Opaque : name == "alpha" ? eBlend::Alpha : eBlend::Additive;
}

SpritePtr readImage(const Json& i_Value)
{
    const std::string& name = i_Value.AsText();
    try {
        return Sprite::Load(name);
    } catch (const DataError& error) {
        i_Value.Fail(error.what());
    }
}

}  // namespace

bool Paint::IsKey(std::string_view i_Key)
{
    // ModelReader refuses keys that it finds in none of its lists, so a key added to Read belongs
    // here too.
    constexpr std::array k_Keys{"color", "colorTop", "gloss", "emissive", "glow", "texture", "tile", "scroll", "blend"};
    return std::ranges::count(k_Keys, i_Key) > 0;
}

void Paint::Read(const Json& i_Node)
{
    // A new color drops an inherited top colour, so colorTop has to be read after it. The JSON
    // values stay unresolved until Apply, which uses the palette in force at the shape.
    if (const Json* color = i_Node.Find("color")) {
        Bottom = color;
        Top = nullptr;
    }
    if (const Json* top = i_Node.Find("colorTop"))
        Top = top;
    if (const Json* gloss = i_Node.Find("gloss"))
        Gloss = readFraction(*gloss);
    if (const Json* emission = i_Node.Find("emissive"))
        Emission = readFraction(*emission);
    if (const Json* glow = i_Node.Find("glow"))
        Glow = readFraction(*glow);
    if (const Json* texture = i_Node.Find("texture"))
        Image = readImage(*texture);
    if (const Json* tile = i_Node.Find("tile"))
        Tile = tile->AsFloat();
    if (const Json* scroll = i_Node.Find("scroll"))
        Scroll = ReadVector(*scroll, 2);
    if (const Json* blend = i_Node.Find("blend"))
        Blend = readBlend(*blend);
}

Piece Paint::Apply(const Json& i_Node, const Palette& i_Palette) const
{
    Piece piece{ReadShape(i_Node)};
    piece.Bottom = Bottom ? i_Palette.Resolve(*Bottom) : c_WHITE;
    piece.Top = Top ? i_Palette.Resolve(*Top) : piece.Bottom;
    // A pool keeps its colours, while its image, blend, gloss and glow are fixed.
    if (i_Node["shape"].AsText() == "pool") {
        piece.Surface = sharedMaterial(Sprite::Glow(), eBlend::Additive, 0, {});
        piece.Finish = {0, 1, 0};
        return piece;
    }
    // An unset glow follows emissive, and an unset blend becomes alpha when either colour is
    // translucent.
    const float glow = Glow.value_or(Emission);
    const eBlend blend = Blend.value_or(piece.Bottom.a < 1 || piece.Top.a < 1 ? eBlend::Alpha : eBlend::Opaque);
    // Opaque materials carry a glow of 0, so pieces that differ in glow can still share one; the
    // real value travels in Finish.
    piece.Surface = sharedMaterial(Image, blend, blend == eBlend::Opaque ? 0 : glow, Scroll);
    piece.Finish = {Gloss, Emission, glow};
    piece.Tile = Tile;
    return piece;
}

}  // namespace engine
