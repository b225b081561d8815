#include "tools/helpers/spawning/Spawner.h"

using namespace engine;

namespace {

std::shared_ptr<SpawnerPool> find(const SpawnerPools& i_Pools, std::string_view i_PoolName)
{
    const auto entry = i_Pools.find(i_PoolName);
    return entry == i_Pools.end() ? nullptr : entry->second;
}

}  // namespace

std::shared_ptr<SpawnerPool> SpawnerBreeder::Create(const std::string& i_PoolName, const Template& i_SpawnObj)
{
    return (*SpawnPoolDict)[i_PoolName] = std::make_shared<SpawnerPool>(i_PoolName, i_SpawnObj);
}

std::shared_ptr<SpawnerPool> SpawnerBreeder::Get(std::string_view i_PoolName)
{
    return find(*SpawnPoolDict, i_PoolName);
}

SceneObject* Spawner::CreateSpawn(const Template& i_Template, const Vec3& i_Position, const Quat& i_Rotation,
                                  const SpawnerPool::SpawnedAction& i_SpawnedAction)
{
    return poolOf(i_Template)->Spawn(i_Position, i_Rotation, i_SpawnedAction);
}

void Spawner::Prespawn(const Template& i_Template, int i_Count)
{
    if (i_Count > 0)
        poolOf(i_Template)->Prespawn(i_Count);
}

void Spawner::Despawn(SceneObject* i_Object)
{
    if (!i_Object)
        return;
    const std::string_view name = i_Object->Name();
    const size_t bracket = name.rfind('(');
    const bool hasKey = bracket != name.npos && bracket > 0;
    if (const auto pool = hasKey ? find(*PoolList, name.substr(0, bracket - 1)) : nullptr)
        pool->Despawn(i_Object);
    else
        i_Object->Destroy();
}

std::shared_ptr<SpawnerPool> Spawner::poolOf(const Template& i_Template)
{
    std::shared_ptr<SpawnerPool>& pool = (*PoolList)[i_Template.Name()];
    if (!pool)
        pool = SpawnerBreeder::Get(i_Template.Name());
    if (!pool)
        pool = SpawnerBreeder::Create(i_Template.Name(), i_Template);
    return pool;
}
