/*
 * Reads one currency's look from JSON and asks storage for the player's present amount of it.
 */
#include "framework/presentation/collectables/CollectableData.h"

#include "engine/base/Serialize.h"
#include "engine/render/Material.h"
#include "framework/core/storage/StorageManager.h"

namespace MirvaneSDKSlim {

using namespace engine;

int CollectableData::CurrentValue() const
{
    return StorageManager::Instance()->GetCollectable(Type);
}

void CollectableData::ReadFrom(const Json& i_Json)
{
    // Type is not among the allowed keys and is not set here, so it has to be assigned separately
    // before CurrentValue is used.
    i_Json.AllowOnly({"InitialValue", "CollectableSprite", "ParticlesMaterial", "ParticlesSize"});
    InitialValue = MemberOr(i_Json, "InitialValue", InitialValue);
    CollectableSprite = Sprite::Load(i_Json["CollectableSprite"].AsText());
    const Json* particles = i_Json.Find("ParticlesMaterial");
    // The icon must be loaded by now, because it is the fallback picture.
    ParticlesMaterial = Material::Flat(particles ? Sprite::Load(particles->AsText()) : CollectableSprite);
    ParticlesSize = MemberOr(i_Json, "ParticlesSize", ParticlesSize);
}

}  // namespace MirvaneSDKSlim
