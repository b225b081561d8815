#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {
class Rigidbody;
}

namespace MirvaneSDKSlim {

/// Swaps the object "Model" below it for "Exploded Model", and throws that one's children apart. Disabling it makes it
/// whole again.
class ExplodingObjectBase : public engine::Component {
public:
    /// Finds the two models, and gives each piece a kinematic body.
    virtual void SetRefs();
    /// Always starts from the assembled pieces.
    virtual void Explode(engine::Vec3 i_ExplosionCenter);
    virtual void ResetObject() { showPieces(false); }
    virtual void OnCoreLoop_Reset() { ResetObject(); }

    engine::Ref<engine::SceneObject> Model;
    engine::Ref<engine::SceneObject> ExplodedModel;
    // Impulses, drawn for each piece.
    engine::Vec2 ExplosionForceRange;
    engine::Vec2 ExplosionUpModifierRange;
    float HorizontalForce = 0;
    float Torque = 0;
    float ExplosionRadius = 0;
    engine::AudioClip ExplosionSound;  ///< For a derived class to play.

protected:
    void ValidateHook() override { SetRefs(); }
    void CreateHook() override { showPieces(false); }
    void DisableHook() override { ResetObject(); }

private:
    struct Piece {
        engine::Ref<engine::Rigidbody> Body;
        engine::Vec3 AssembledPosition;
    };

    void showPieces(bool i_AreShown);
    void throwPiece(engine::Rigidbody& io_Body, engine::Vec3 i_Center) const;

    std::vector<Piece> m_Pieces;
};

}  // namespace MirvaneSDKSlim
