#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// ActiveOnly passes over each object whose own flag is off, with all below it.
enum class eSearch { All, ActiveOnly };
enum class eKeep { WorldPose, LocalPose };

/// A node of the scene, owned by its parent. Hold one as `Ref<SceneObject>`. It starts on a cache line, so that its
/// local pose and its links to parent and children, which a move reads, take two lines and not three.
class alignas(64) SceneObject final : public Transform {
public:
    /// An empty, active object at the top level of the current scene.
    static SceneObject* Create(std::string i_Name);
    SceneObject* AddChild(std::string i_Name, const Vec3& i_LocalPosition = c_ZERO);
    ~SceneObject() override;

    /// At the end of the frame.
    void Destroy();
    void DestroyNow();
    /// Moves the object out of its scene, so that it survives the loading of others.
    void KeepAcrossScenes();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string i_Name) { m_Name = std::move(i_Name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string i_Tag) { m_Tag = std::move(i_Tag); }
    /// From 0 to 31. A new child starts on its parent's layer.
    int Layer() const { return m_Layer; }
    void SetLayer(int i_Layer) { m_Layer = i_Layer; }
    /// The names from the scene's top level down, joined by slashes.
    std::string Path() const;

    bool IsActiveSelf() const { return m_IsActiveSelf; }
    /// Its own flag and those of all its ancestors are set.
    bool IsActive() const { return m_IsActive; }
    /// The hooks that follow from it have run when this returns.
    void SetActive(bool i_IsActive);

    /// Null stands for the top level of the current scene.
    void SetParent(SceneObject* i_Parent, eKeep i_Keep = eKeep::WorldPose);
    int SiblingIndex() const;
    /// An index beyond the ends means first or last.
    void SetSiblingIndex(int i_Index) { MoveAmongSiblings(i_Index); }
    /// True also of the object itself.
    bool IsWithin(const SceneObject* i_Ancestor) const;
    /// By name or by a path of names, active or not; null when there is none.
    SceneObject* FindChild(std::string_view i_Path) const;
    /// The first of that name anywhere below, in hierarchy order.
    SceneObject* FindDescendant(std::string_view i_Name) const;

    /// While a scene or template is being built no hook but AttachHook runs; afterwards they all run in here.
    template <class T, class... Args>
    T* Add(Args&&... i_Args)
    {
        return static_cast<T*>(adopt(std::make_unique<T>(std::forward<Args>(i_Args)...)));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    /// The first component that is a T, or null.
    template <class T>
    T* Get() const
    {
        for (const auto& component : m_Components) {
            // Many lookups a frame walk up the hierarchy: for a final class, the exact type is a far cheaper test.
            if constexpr (std::is_final_v<T>) {
                if (typeid(*component) == typeid(T))
                    return static_cast<T*>(component.get());
            } else if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T* GetOrAdd()
    {
        T* found = Get<T>();
        return found ? found : Add<T>();
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !Parent() ? found : Parent()->GetInParents<T>();
    }

    /// On this object or below it, in hierarchy order.
    template <class T>
    T* GetInChildren(eSearch i_Search = eSearch::All) const
    {
        T* found = Get<T>();
        for (auto child = Children().begin(); !found && child != Children().end(); ++child)
            if ((*child)->isSearched(i_Search))
                found = (*child)->GetInChildren<T>(i_Search);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(eSearch i_Search = eSearch::All)
    {
        std::vector<Ref<T>> all;
        ForEachObject(i_Search, [&](SceneObject& i_Object) {
            for (const auto& component : i_Object.m_Components)
                if (auto* found = dynamic_cast<T*>(component.get()))
                    all.emplace_back(found);
        });
        return all;
    }

    /// Changes whenever an object anywhere gains or loses a parent or a component, so that what is found by a walk over
    /// the tree can be kept until then.
    static uint64_t TreeVersion();

    /// Visits this object and those below it, in hierarchy order. The visitor must not change the tree.
    template <class Visit>
    void ForEachObject(eSearch i_Search, const Visit& i_Visit)
    {
        i_Visit(*this);
        for (SceneObject* child : Children())
            if (child->isSearched(i_Search))
                child->ForEachObject(i_Search, i_Visit);
    }

private:
    friend class Scenes;
    friend class Template;
    friend class Component;

    explicit SceneObject(std::string i_Name) : m_Name(std::move(i_Name)) {}

    static void changeTree();
    SceneObject* addHeldChild(std::string i_Name);
    void release();
    bool isHeld() const;
    bool isSearched(eSearch i_Search) const { return m_IsActiveSelf || i_Search == eSearch::All; }
    bool shouldBeActive() const;
    Component* adopt(std::unique_ptr<Component> i_Component);
    void refreshActivation();
    void markActivation(std::vector<Component*>& o_Affected);
    std::vector<Component*> subtreeComponents();

    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_IsActiveSelf = true;
    bool m_IsActive = false;
    bool m_IsHeld = false;  ///< The root of something still being built, which keeps it inactive.
    bool m_IsDying = false;
};

template <class T>
T* Component::Get() const
{
    return m_Owner->Get<T>();
}

template <class T>
T* Component::GetInChildren() const
{
    return m_Owner->GetInChildren<T>();
}

}  // namespace engine
