#include "engine/ui/WarmUp.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Font.h"

namespace engine {
namespace {

constexpr char32_t c_LAST_COMMON_LETTER = '~';

}  // namespace

WarmUp::WarmUp(SceneObject& i_Root)
{
    i_Root.ForEachObject(eSearch::ActiveOnly, [this](SceneObject& i_Object) { gather(i_Object); });
}

bool WarmUp::Run(std::chrono::steady_clock::time_point i_Until)
{
    if (!Graphics::IsOpen())
        return true;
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
        if (renderer->SharedMesh() && !renderer->SharedMesh()->IsBuilt())
            m_Meshes.push_back(renderer->SharedMesh());
        if (renderer->SharedMaterial())
            add(renderer->SharedMaterial()->m_Image);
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
        m_Meshes.back()->AllSections();
        m_Meshes.pop_back();
    } else if (m_NextLetter <= c_LAST_COMMON_LETTER) {
        Services::Get<Font>().GlyphOf(m_NextLetter++);
    } else {
        return false;
    }
    return true;
}

}  // namespace engine
