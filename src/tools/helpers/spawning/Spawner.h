#pragma once

#include "tools/helpers/MonoSingletonExt.h"
#include "tools/helpers/spawning/SpawnerPool.h"

#include <map>

using SpawnerPools = std::map<std::string, std::shared_ptr<SpawnerPool>, std::less<>>;

/// Makes pools and keeps them by name.
class SpawnerBreeder final : public MonoSingletonExt<SpawnerBreeder> {
public:
    static inline engine::PerRun<SpawnerPools> SpawnPoolDict;

    /// A new pool, registered in place of any other of that name.
    static std::shared_ptr<SpawnerPool> Create(const std::string& i_PoolName, const engine::Template& i_SpawnObj);
    /// Null when none is registered.
    static std::shared_ptr<SpawnerPool> Get(std::string_view i_PoolName);

    // The spawner keeps the pools that it has used.
    static void Remove(const std::string& i_PoolName) { SpawnPoolDict->erase(i_PoolName); }
    static void RemoveAll() { SpawnPoolDict->clear(); }
};

/// Spawns from one pool for each template's name.
class Spawner final : public MonoSingletonExt<Spawner> {
public:
    static inline engine::PerRun<SpawnerPools> PoolList;

    static engine::SceneObject* CreateSpawn(const engine::Template& i_Template, const engine::Vec3& i_Position,
                                            const engine::Quat& i_Rotation,
                                            const SpawnerPool::SpawnedAction& i_SpawnedAction = {});
    /// Makes at least that many objects available.
    static void Prespawn(const engine::Template& i_Template, int i_Count);
    /// Gives the object to the pool that its name speaks of, or destroys it when there is none.
    static void Despawn(engine::SceneObject* i_Object);

private:
    static std::shared_ptr<SpawnerPool> poolOf(const engine::Template& i_Template);
};

namespace KeltoSpawningExtensions {

inline void Despawn(engine::SceneObject* i_Object)
{
    Spawner::Despawn(i_Object);
}

}  // namespace KeltoSpawningExtensions
