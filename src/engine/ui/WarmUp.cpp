/*
 * Spreads the cost of a scene's first drawing over several calls. The constructor walks the active
 * objects once and queues their sprites, meshes and letters; Run then takes one item at a time
 * from the queues until they are empty or the time is up. Objects that appear after construction
 * are not picked up.
 */
#include "engine/ui/WarmUp.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

namespace engine {

WarmUp::WarmUp(SceneObject& i_Root)
{
    i_Root.ForEachObject(eSearch::ActiveOnly, [this](SceneObject& i_Object) { gather(i_Object); });
    // Unique drops only neighbours that are equal, so the sort must come first. Descending order
    // makes step, which takes from the back, start with the lowest letters.
    std::ranges::sort(m_Letters, std::greater());
    m_Letters.erase(std::unique(m_Letters.begin(), m_Letters.end()), m_Letters.end());
}

bool WarmUp::Run(std::chrono::steady_clock::time_point i_Until)
{
    if (!Graphics::IsOpen())
        return true;
    // The clock is read between items, not within one, so a slow item can overrun. With the time
    // already past this returns false even if nothing is left.
    while (std::chrono::steady_clock::now() < i_Until)
        if (!step())
            return true;
    return false;
}

void WarmUp::gather(SceneObject& i_Object)
{
    if (const auto* image = i_Object.Get<Image>())
        add(image->GetSprite());
    if (const auto* sprite = i_Object.Get<SpriteRenderer>())
        add(sprite->GetSprite());
    if (const auto* renderer = i_Object.Get<MeshRenderer>()) {
        if (renderer->SharedMesh())
            m_Meshes.push_back(renderer->SharedMesh());
        if (renderer->SharedMaterial())
            add(renderer->SharedMaterial()->m_Image);
    }
    if (const auto* text = i_Object.Get<Text>())
        gather(*text);
}

void WarmUp::gather(const Text& i_Text)
{
    // Only the marks matter here, so default settings do: without wrapping the font size of 0 is
    // never divided by.
    TextLayout layout;
    layout.Update(i_Text.GetText(), {});
    for (const TextLayout::Mark& mark : layout.Marks()) {
        add(mark.Icon);
        if (!mark.Icon && mark.Letter > ' ')
            m_Letters.push_back(mark.Letter);
    }
}

void WarmUp::add(const SpritePtr& i_Sprite)
{
    if (i_Sprite && !i_Sprite->IsRasterised())
        m_Sprites.push_back(i_Sprite);
}

bool WarmUp::step()
{
    if (!m_Sprites.empty()) {
        m_Sprites.back()->Region();
        m_Sprites.pop_back();
    } else if (!m_Meshes.empty()) {
        // A mesh may queue new sprites, which the next steps finish before another mesh. It leaves
        // its queue only after the loop, so it stays alive while its sections are read.
        for (const MeshSection& section : m_Meshes.back()->AllSections())
            if (section.Surface)
                add(section.Surface->m_Image);
        m_Meshes.pop_back();
    } else if (!m_Letters.empty()) {
        Services::Get<Font>().GlyphOf(m_Letters.back());
        m_Letters.pop_back();
    } else {
        return false;
    }
    return true;
}

}  // namespace engine
