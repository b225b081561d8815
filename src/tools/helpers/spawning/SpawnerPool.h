#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

/// The copies of one template, named "Coin (0)", "Coin (1)" and so on. It grows without a limit.
class SpawnerPool {
public:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;
    using SpawnedAction = engine::Action<engine::SceneObject*>;

    SpawnerPool(std::string i_PoolName, engine::Template i_SpawnObj);

    std::string PoolName;
    engine::Template SpawnObj;
    Objects AvailableObjects;  ///< A stack: the last is reused first.
    Objects SpawnedObjects;    ///< All that it ever made, in that order.

    /// Reuses or makes an object, places it, activates it, and hands it to the action.
    engine::SceneObject* Spawn(const engine::Vec3& i_Position, const engine::Quat& i_Rotation,
                               const SpawnedAction& i_SpawnedAction = {});
    /// Spawns that many and gives them to Spawner::Despawn, which destroys them unless it lists this pool.
    void Prespawn(int i_Count);

    /// Does nothing for a missing object, or for one that is available already.
    void Despawn(engine::SceneObject* i_Object);
    void DespawnList(Objects i_Objects);
    void DespawnAll() { DespawnList(SpawnedObjects); }
    /// Takes all back and forgets them. They stay in the scene, inactive.
    void ClearPool();

    Objects GetActiveSpawns() const;

private:
    engine::SceneObject* takeOrMake();
};
