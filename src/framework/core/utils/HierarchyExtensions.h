#pragma once

#include "engine/scene/Scenes.h"
#include "framework/core/Sdk.h"

namespace engine {
struct Bounds;
}

// Searches give null when nothing matches. A T is a component's type, or SceneObject for the object itself.
namespace MirvaneSDKSlim::inline ExtensionMethods {

/// The object's own component; null also for a null object.
template <class T>
T* GetSafeComponent(engine::SceneObject* i_Object)
{
    if constexpr (std::is_same_v<T, engine::SceneObject>)
        return i_Object;
    else
        return i_Object ? i_Object->Get<T>() : nullptr;
}

/// By name or path, active or not. At each level the direct children come first, then their subtrees in order.
engine::SceneObject* FindDeepChild(const engine::SceneObject* i_Parent, std::string_view i_Name);

template <class T>
T* FindDeepChild(const engine::SceneObject* i_Parent, std::string_view i_Name)
{
    return GetSafeComponent<T>(FindDeepChild(i_Parent, i_Name));
}

/// The first of that name in hierarchy order, the target itself included.
engine::SceneObject* Search(engine::SceneObject* i_Target, std::string_view i_Name);
/// The nearest of the object and its ancestors that has the name below it; failing that, the last one examined.
engine::SceneObject* FindParentThatHasChild(engine::SceneObject* i_Parent, std::string_view i_Name, int i_Deep = 15);

namespace detail {
engine::SceneObject* findLastNamed(engine::SceneObject* i_Parent, std::string_view i_Name, bool i_IncludeInactive,
                                   bool i_FindGlobal);
/// In hierarchy order; without a parent, in the whole scene.
std::vector<engine::SceneObject*> findTagged(engine::SceneObject* i_Parent, std::string_view i_Tag,
                                             bool i_IncludeInactive);
}  // namespace detail

/// The last of that name in the object's subtree or, if global, in that of its top-level ancestor.
template <class T>
T* FindObject(engine::SceneObject* i_Parent, std::string_view i_Name, bool i_IncludeInactive = true,
              bool i_FindGlobal = false)
{
    return GetSafeComponent<T>(detail::findLastNamed(i_Parent, i_Name, i_IncludeInactive, i_FindGlobal));
}

/// The first with that tag in the object's subtree or, if global, in the whole scene, active or not.
template <class T>
T* FindObjectTag(engine::SceneObject* i_Parent, std::string_view i_TagName, bool i_IncludeInactive = true,
                 bool i_FindGlobal = false)
{
    const auto tagged =
        detail::findTagged(i_FindGlobal ? nullptr : i_Parent, i_TagName, i_IncludeInactive || i_FindGlobal);
    return tagged.empty() ? nullptr : GetSafeComponent<T>(tagged.front());
}

template <class T>
std::vector<engine::Ref<T>> FindObjectsOfTypeAll()
{
    return engine::Scenes::FindAll<T>(engine::eSearch::All);
}

/// The second T among the active objects of the subtree.
template <class T>
T* GetComponentInChildrenNoRoot(engine::SceneObject* i_Object)
{
    const auto all = i_Object->GetAllInChildren<T>(engine::eSearch::ActiveOnly);
    return all.size() > 1 ? all[1].Get() : nullptr;
}

/// Of the scene's first active object with that tag.
template <class T>
T* GetComponenetByTagSafe(std::string_view i_Tag)
{
    return FindObjectTag<T>(nullptr, i_Tag, false);
}

/// Of the scene's active objects with that tag, where they have one.
template <class T>
std::vector<T*> GetComponenetsByTagSafe(std::string_view i_Tag)
{
    std::vector<T*> components;
    for (engine::SceneObject* tagged : detail::findTagged(nullptr, i_Tag, false))
        if (T* component = GetSafeComponent<T>(tagged))
            components.push_back(component);
    return components;
}

/// One entry for each object with that tag in the subtree, active or not: null where it has no T.
template <class T>
std::vector<T*> GetComponenetsInChildrenByTagSafe(const engine::Component* i_Component, std::string_view i_Tag)
{
    std::vector<T*> components;
    for (engine::SceneObject* tagged : detail::findTagged(i_Component->Owner(), i_Tag, true))
        components.push_back(GetSafeComponent<T>(tagged));
    return components;
}

/// Reaches the direct children, and no further.
void SetActiveRecursivelyF(engine::SceneObject* i_Object, bool i_State, bool i_IncludeSelf = true);
/// Reaches the whole subtree, the object included.
void ActivateChildren(engine::SceneObject* i_Object, bool i_Activate);
/// A negative number, or a name that no layer has, does nothing.
void SetLayerRecursively(engine::SceneObject* i_Object, int i_LayerNumber);
void SetLayerRecursively(engine::SceneObject* i_Object, std::string_view i_LayerName);
/// Keeps the world pose.
void SetParent(const engine::Component* i_Target, engine::SceneObject* i_Parent);
/// The world box round the meshes and sprites of the subtree's active objects; without any, a point at the object.
engine::Bounds ComputeTotalBounds(engine::SceneObject* i_Target);

}  // namespace MirvaneSDKSlim::inline ExtensionMethods
