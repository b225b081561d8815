#pragma once

#include "engine/base/Math.h"

namespace engine {

/// The light on all meshes. The defaults are the game's look.
struct Lighting {
    /// The lighting of this run.
    static Lighting& Current();

    /// How far along the ground a shadow falls for each unit of height.
    Vec2 ShadowSlant() const { return Vec2(KeyDirection.x, KeyDirection.z) / -KeyDirection.y; }

    Vec3 KeyDirection{0.62f, -1.0f, 0.28f};  ///< Where the key light travels; it must point downwards.
    Vec3 Key{0.60f, 0.52f, 0.40f};           ///< Warm, and the only light that casts shadows.
    Vec3 Sky{0.54f, 0.56f, 0.70f};           ///< The cool fill on what faces up.
    Vec3 Ground{0.52f, 0.42f, 0.60f};        ///< The carpet's bounce on what faces down.
    Vec3 Rim{0.26f, 0.32f, 0.44f};           ///< On silhouettes.
    float GroundHeight = 0.035f;             ///< Blob shadows lie here, just above floors and rugs.
};

}  // namespace engine
