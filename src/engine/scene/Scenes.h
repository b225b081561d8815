#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <optional>

namespace engine {

/// The scenes that can be loaded, and the tree of all objects. A run starts in an empty scene.
class Scenes {
public:
    /// How far loading gets while its activation is held.
    static constexpr float c_HELD_PROGRESS = 0.9f;

    /// Scenes are numbered from 0 in the order of these calls.
    static void Register(std::string i_Name, Builder i_Build);
    static int IndexOf(std::string_view i_Name);
    /// -1 in the empty scene.
    static int CurrentIndex();

    /// Replaces the current scene at the end of the frame. A DataError from the builder ends the run.
    static void Load(int i_Index);
    /// Builds the scene at the end of the frame, and keeps it inactive until AllowActivation.
    static void LoadHeld(int i_Index);
    static void AllowActivation();
    /// 0 before the scene is built, c_HELD_PROGRESS while it is held, 1 when nothing is loading.
    static float LoadProgress();
    /// The scene that is being loaded, once it is built; null otherwise.
    static SceneObject* HeldRoot();
    /// Raised when a loaded scene has become active, after its creation and enable hooks.
    static Event<>& OnLoaded();

    /// The parent of the current scene's top-level objects.
    static SceneObject* Root();
    /// The parent of the objects that survive loading.
    static SceneObject* PersistentRoot();

    /// The first in the current scene, else among the survivors. It may not have had its creation hook yet.
    template <class T>
    static T* Find(eSearch i_Search = eSearch::ActiveOnly)
    {
        T* found = Root()->GetInChildren<T>(i_Search);
        return found ? found : PersistentRoot()->GetInChildren<T>(i_Search);
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(eSearch i_Search = eSearch::ActiveOnly)
    {
        auto all = Root()->GetAllInChildren<T>(i_Search);
        for (const auto& survivor : PersistentRoot()->GetAllInChildren<T>(i_Search))
            all.push_back(survivor);
        return all;
    }

    template <class Visit>
    static void ForEachObject(eSearch i_Search, const Visit& i_Visit)
    {
        Root()->ForEachObject(i_Search, i_Visit);
        PersistentRoot()->ForEachObject(i_Search, i_Visit);
    }

private:
    friend class Runtime;

    static void open();
    /// True when a scene has become active.
    static bool advanceLoading();
    static void close();
};

}  // namespace engine
