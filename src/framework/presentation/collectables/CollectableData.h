#pragma once

#include "engine/base/Math.h"
#include "framework/presentation/collectables/CollectableType.h"

#include <memory>

namespace engine {
class Json;
class Material;
class Sprite;
}  // namespace engine

namespace MirvaneSDKSlim::inline Collectable {

/// How one currency starts and looks. In JSON the material is a sprite's name too; left out, it shows the icon.
struct CollectableData {
    int InitialValue = 0;  ///< What storage reports before anything was stored.
    std::shared_ptr<const engine::Sprite> CollectableSprite;
    std::shared_ptr<engine::Material> ParticlesMaterial;
    engine::Vec3 ParticlesSize = engine::c_ONE;
    eCollectableType Type = eCollectableType::Coin1;  ///< Its own key in the table.

    int CurrentValue() const;
    void ReadFrom(const engine::Json& i_Json);
};

}  // namespace MirvaneSDKSlim::inline Collectable
