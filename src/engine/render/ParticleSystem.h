#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Event.h"
#include "engine/render/FlatRenderer.h"

namespace engine {

/// Emits and draws small pictures that face the camera: the material's image, or a soft dot. Lengths are local units,
/// so an effect scales with its object. A Vec2 setting is a range from which each particle draws at random.
class ParticleSystem final : public FlatRenderer {
public:
    enum class eShape {
        Cone,    ///< From a disc of `Radius`, along the object's up, leaning out by up to `Angle`.
        Sphere,  ///< From within `Radius`, in every direction.
        Circle,  ///< From a ring of `Radius` in the xy plane, outwards.
        Box,     ///< From within `Size`, along the object's up.
    };

    struct Shape {
        eShape Kind = eShape::Cone;
        Vec3 Position;
        float Angle = 25;
        float Radius = 0;
        Vec3 Size{1};
    };

    struct Burst {
        float Time = 0;  ///< Seconds into each run of `m_Duration`.
        int Count = 10;
    };

    // These five act on the systems under its object too.
    /// Starts emitting from time 0, or goes on after Simulate. Does nothing to a system that is emitting.
    void Play();
    /// Ends the emission; the particles live out their lives.
    void Stop();
    void Clear();
    /// Advances by hand, from an empty time 0 if `i_Restart`. The system then stands still between calls, until Play.
    void Simulate(float i_Seconds, bool i_Restart = false);
    /// It is emitting, or particles remain.
    bool IsAlive() const;

    bool IsPlaying() const { return !m_IsSteppedByHand && (m_IsEmitting || !m_Particles.empty()); }
    bool IsEmitting() const { return m_IsEmitting; }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    void Emit(int i_Count);

    /// The engine calls it late in each frame.
    void Advance(float i_ScaledSeconds, float i_RealSeconds);
    void Fill(FlatBatch& i_Batch, const View& i_View) override;

    Event<> OnStopped;  ///< The emission is over and its last particle has died.

    float m_Duration = 1;
    bool m_IsLooping = false;
    bool m_PlayOnEnable = true;
    bool m_UseUnscaledTime = false;
    bool m_IsWorldSpace = true;  ///< Otherwise the particles travel with the object.
    int m_MaxParticles = 500;

    float m_Rate = 0;  ///< Particles a second.
    std::vector<Burst> m_Bursts;
    Shape m_Shape;

    Vec2 m_StartLifetime{1, 1};
    Vec2 m_StartSpeed{1, 1};
    Vec2 m_StartSize{0.2f, 0.2f};
    Vec2 m_SizeFactors{1, 1};          ///< Not a range: multiplies the width and the height.
    Vec2 m_StartRotation;              ///< Degrees.
    Vec2 m_Spin;                       ///< Degrees a second.
    Vec2 m_Tumble;                     ///< Degrees a second of turning over, as confetti and coins do.
    std::vector<Color> m_StartColors;  ///< Each particle takes one; white without.

    Vec3 m_Gravity;    ///< An acceleration along the world's axes.
    float m_Drag = 0;  ///< The rate at which speed is lost, a second.
    float m_Stretch =
        0;  ///< Above 0, a particle points along its way and is longer by what it travels in these seconds.
    Curve m_SizeOverLife = Curve::Linear(1, 1);
    Gradient m_ColorOverLife;

private:
    struct Particle {
        Vec3 Position, Velocity;
        float Age, Lifetime, Size, Rotation, Spin, Tumble;
        Color Tint;
    };

    void EnableHook() override;
    void DisableHook() override;

    void restart();
    void step(float i_Seconds);
    void emitOver(float i_Seconds);
    float worldScale() const;

    std::vector<Particle> m_Particles;
    float m_Clock = 0;
    float m_Owed = 0;  ///< The fraction of a particle that `m_Rate` has not yet emitted.
    bool m_IsEmitting = false;
    bool m_IsSteppedByHand = false;
};

/// What simulates particles is also what draws them.
using ParticleSystemRenderer = ParticleSystem;

}  // namespace engine
