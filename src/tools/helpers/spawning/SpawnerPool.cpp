#include "tools/helpers/spawning/SpawnerPool.h"

#include "engine/base/Format.h"
#include "tools/helpers/spawning/Spawner.h"

using namespace engine;

SpawnerPool::SpawnerPool(std::string i_PoolName, Template i_SpawnObj)
    : PoolName(std::move(i_PoolName)), SpawnObj(std::move(i_SpawnObj))
{}

SceneObject* SpawnerPool::Spawn(const Vec3& i_Position, const Quat& i_Rotation, const SpawnedAction& i_SpawnedAction)
{
    const Ref<SceneObject> spawn = takeOrMake();
    spawn->SetPosition(i_Position);
    spawn->SetRotation(i_Rotation);
    spawn->SetActive(true);
    i_SpawnedAction(spawn);
    return spawn;
}

void SpawnerPool::Prespawn(int i_Count)
{
    Objects spawns;
    while (std::ssize(spawns) < i_Count)
        spawns.emplace_back(Spawn(c_ZERO, c_IDENTITY));
    for (SceneObject* spawn : spawns)
        Spawner::Despawn(spawn);
}

void SpawnerPool::Despawn(SceneObject* i_Object)
{
    if (!i_Object || std::ranges::count(AvailableObjects, i_Object, &Ref<SceneObject>::Get) > 0)
        return;
    AvailableObjects.emplace_back(i_Object);
    i_Object->SetActive(false);
}

void SpawnerPool::DespawnList(Objects i_Objects)
{
    for (SceneObject* object : i_Objects)
        Despawn(object);
}

void SpawnerPool::ClearPool()
{
    DespawnAll();
    AvailableObjects.clear();
    SpawnedObjects.clear();
}

SpawnerPool::Objects SpawnerPool::GetActiveSpawns() const
{
    Objects active = SpawnedObjects;
    std::erase_if(active, [](const SceneObject* i_Object) { return !i_Object || !i_Object->IsActiveSelf(); });
    return active;
}

SceneObject* SpawnerPool::takeOrMake()
{
    // The pool outlives a scene, and its objects do not.
    while (!AvailableObjects.empty()) {
        SceneObject* available = AvailableObjects.back();
        AvailableObjects.pop_back();
        if (available)
            return available;
    }
    SceneObject* made = SpawnObj.InstantiateInactive();
    made->SetName(Format("{0} ({1})", PoolName, SpawnedObjects.size()));
    SpawnedObjects.emplace_back(made);
    return made;
}
