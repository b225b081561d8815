#include "framework/core/utils/HierarchyExtensions.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"

using namespace engine;

namespace MirvaneSDKSlim::inline ExtensionMethods {
namespace {

eSearch searchOf(bool i_IncludeInactive)
{
    return i_IncludeInactive ? eSearch::All : eSearch::ActiveOnly;
}

/// The parent, unless that is only a scene's root.
SceneObject* parentInScene(const SceneObject* i_Object)
{
    SceneObject* parent = i_Object->Parent();
    return parent == Scenes::Root() || parent == Scenes::PersistentRoot() ? nullptr : parent;
}

/// A list that stays sound while hooks change the tree.
std::vector<Ref<SceneObject>> childrenOf(const SceneObject* i_Object)
{
    return {i_Object->Children().begin(), i_Object->Children().end()};
}

}  // namespace

SceneObject* FindDeepChild(const SceneObject* i_Parent, std::string_view i_Name)
{
    if (!i_Parent)
        return nullptr;
    if (SceneObject* direct = i_Parent->FindChild(i_Name))
        return direct;
    for (const SceneObject* child : i_Parent->Children())
        if (SceneObject* deeper = FindDeepChild(child, i_Name))
            return deeper;
    return nullptr;
}

SceneObject* Search(SceneObject* i_Target, std::string_view i_Name)
{
    return i_Target->Name() == i_Name ? i_Target : i_Target->FindDescendant(i_Name);
}

SceneObject* FindParentThatHasChild(SceneObject* i_Parent, std::string_view i_Name, int i_Deep)
{
    SceneObject* current = i_Parent;
    for (int examined = 1; current && examined < i_Deep && parentInScene(current) && !FindDeepChild(current, i_Name);
         ++examined)
        current = current->Parent();
    return current;
}

SceneObject* detail::findLastNamed(SceneObject* i_Parent, std::string_view i_Name, bool i_IncludeInactive,
                                   bool i_FindGlobal)
{
    SceneObject* top = i_Parent;
    while (i_FindGlobal && parentInScene(top))
        top = top->Parent();
    SceneObject* last = nullptr;
    top->ForEachObject(searchOf(i_IncludeInactive), [&](SceneObject& i_Object) {
        if (i_Object.Name() == i_Name)
            last = &i_Object;
    });
    return last;
}

std::vector<SceneObject*> detail::findTagged(SceneObject* i_Parent, std::string_view i_Tag, bool i_IncludeInactive)
{
    std::vector<SceneObject*> tagged;
    const auto collect = [&](SceneObject& i_Object) {
        if (i_Object.Tag() == i_Tag)
            tagged.push_back(&i_Object);
    };
    if (i_Parent)
        i_Parent->ForEachObject(searchOf(i_IncludeInactive), collect);
    else
        Scenes::ForEachObject(searchOf(i_IncludeInactive), collect);
    return tagged;
}

void SetActiveRecursivelyF(SceneObject* i_Object, bool i_State, bool i_IncludeSelf)
{
    if (i_IncludeSelf)
        i_Object->SetActive(i_State);
    for (SceneObject* child : childrenOf(i_Object))
        if (child)
            child->SetActive(i_State);
}

void ActivateChildren(SceneObject* i_Object, bool i_Activate)
{
    i_Object->SetActive(i_Activate);
    for (SceneObject* child : childrenOf(i_Object))
        if (child)
            ActivateChildren(child, i_Activate);
}

void SetLayerRecursively(SceneObject* i_Object, int i_LayerNumber)
{
    if (i_LayerNumber >= 0)
        i_Object->ForEachObject(eSearch::All, [&](SceneObject& io_Object) { io_Object.SetLayer(i_LayerNumber); });
}

void SetLayerRecursively(SceneObject* i_Object, std::string_view i_LayerName)
{
    SetLayerRecursively(i_Object, Layers::Find(i_LayerName));
}

void SetParent(const Component* i_Target, SceneObject* i_Parent)
{
    i_Target->Owner()->SetParent(i_Parent);
}

Bounds ComputeTotalBounds(SceneObject* i_Target)
{
    Bounds total;
    for (const auto& mesh : i_Target->GetAllInChildren<MeshRenderer>(eSearch::ActiveOnly))
        total.Add(mesh->WorldBounds());
    for (const auto& sprite : i_Target->GetAllInChildren<SpriteRenderer>(eSearch::ActiveOnly))
        total.Add(sprite->WorldBounds());
    if (total.IsEmpty())
        total.Add(i_Target->Position());
    return total;
}

}  // namespace MirvaneSDKSlim::inline ExtensionMethods
