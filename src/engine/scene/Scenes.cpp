/*
 * Keeps the registered scenes and swaps the current one at a fixed point of the frame. Below one
 * top object hang the current scene, the persistent objects and, while loading, the held next
 * scene. Load calls only note a request; advanceLoading builds it and, once allowed, puts it in
 * place of the current scene.
 */
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

struct Entry {
    std::string Name;
    Builder Build;
};

struct Loading {
    int Index = 0;
    bool MayActivate = false;
    Ref<SceneObject> Root;
};

struct World {
    std::vector<Entry> Entries;
    Ref<SceneObject> Top;
    Ref<SceneObject> Current;
    Ref<SceneObject> Persistent;
    int CurrentIndex = -1;
    std::optional<Loading> Next;
    Event<> OnLoaded;
};

PerRun<World> s_World;

}  // namespace

void Scenes::Register(std::string i_Name, Builder i_Build)
{
    s_World->Entries.push_back({std::move(i_Name), std::move(i_Build)});
}

int Scenes::IndexOf(std::string_view i_Name)
{
    const auto found = std::ranges::find(s_World->Entries, i_Name, &Entry::Name);
    Require(found != s_World->Entries.end(), "no scene has that name: register it first");
    return static_cast<int>(found - s_World->Entries.begin());
}

int Scenes::CurrentIndex()
{
    return s_World->CurrentIndex;
}

void Scenes::Load(int i_Index)
{
    LoadHeld(i_Index);
    AllowActivation();
}

void Scenes::LoadHeld(int i_Index)
{
    Require(i_Index >= 0 && i_Index < std::ssize(s_World->Entries), "no scene has that index: register it first");
    if (s_World->Next && s_World->Next->Root)
        s_World->Next->Root->Destroy();
    // Replaces an earlier request, and its permission to activate with it.
    s_World->Next = Loading{.Index = i_Index};
}

void Scenes::AllowActivation()
{
    if (s_World->Next)
        s_World->Next->MayActivate = true;
}

float Scenes::LoadProgress()
{
    if (!s_World->Next)
        return 1;
    return s_World->Next->Root ? c_HELD_PROGRESS : 0;
}

SceneObject* Scenes::HeldRoot()
{
    return s_World->Next ? s_World->Next->Root : nullptr;
}

Event<>& Scenes::OnLoaded()
{
    return s_World->OnLoaded;
}

SceneObject* Scenes::Root()
{
    return &*s_World->Current;
}

SceneObject* Scenes::PersistentRoot()
{
    return &*s_World->Persistent;
}

void Scenes::open()
{
    s_World->Top = new SceneObject("World");
    // Makes the top active first, because AddChild copies that state to the two roots.
    s_World->Top->refreshActivation();
    s_World->Current = s_World->Top->AddChild("Empty");
    s_World->Persistent = s_World->Top->AddChild("Persistent");
}

bool Scenes::advanceLoading()
{
    auto& next = s_World->Next;
    if (next && !next->Root) {
        const Entry& entry = s_World->Entries[next->Index];
        // Placed beside the current scene and not in it, so that it outlives that scene's
        // destruction.
        next->Root = s_World->Top->addHeldChild(entry.Name);
        entry.Build(next->Root);
    }
    if (!next || !next->MayActivate)
        return false;

    // Cleared before any hook runs, so that a Load called from one is kept for the next frame.
    const Loading loaded = *std::exchange(next, std::nullopt);
    s_World->Current->DestroyNow();
    // Set before release, so that objects created by the new scene's hooks land in the new scene.
    s_World->Current = loaded.Root;
    s_World->CurrentIndex = loaded.Index;
    loaded.Root->release();
    Guarded(OnLoaded());
    return true;
}

void Scenes::close()
{
    s_World->Top->DestroyNow();
}

}  // namespace engine
