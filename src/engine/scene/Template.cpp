/*
 * Builds a scene object from a recipe: the child is added held, filled by the builder and released
 * only when complete.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Scenes.h"

namespace engine {

SceneObject* Template::Instantiate(SceneObject* i_Parent) const
{
    Require(static_cast<bool>(m_Build), "an empty template cannot be instantiated");
    SceneObject* object = (i_Parent ? i_Parent : Scenes::Root())->addHeldChild(m_Name);
    m_Build(object);
    object->release();
    return object;
}

SceneObject* Template::InstantiateInactive(SceneObject* i_Parent) const
{
    const auto buildInactive = [this](SceneObject* i_Object) {
        m_Build(i_Object);
        // Still held here, so the flag is off before release can activate it.
        i_Object->SetActive(false);
    };
    return Template(m_Name, buildInactive).Instantiate(i_Parent);
}

}  // namespace engine
