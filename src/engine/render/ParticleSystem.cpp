/*
 * Carries particles from launch to drawing. Advance and Simulate hand time to step, which cuts it
 * into short pieces; in each piece it emits, then moves and ages the particles and erases the
 * expired. Fill turns those left into rectangles that face the view. Play, Stop, Clear and
 * Simulate reach the whole family under the object, while Emit and Advance touch one system.
 * Particles live in world space or in the object's own, by m_IsWorldSpace, and launch, gravity and
 * drawing must all agree on that.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/render/Effects.h"
#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Longer steps are cut up, so that a simulated second looks like one that was played.
constexpr float c_LONGEST_STEP = 0.05f;
// A looping system with a duration of zero would never use up its time in emitOver, so the loop
// there would not end.
constexpr float c_SHORTEST_DURATION = 0.01f;

struct Launch {
    Vec3 Position;
    Vec3 Direction;
};

Launch launchFrom(const ParticleSystem::Shape& i_Shape, Random& i_Random)
{
    switch (i_Shape.Kind) {
    case ParticleSystem::eShape::Cone: {
        const Vec2 spot = i_Random.InsideUnitCircle();
        const Vec3 out(spot.x, 0, spot.y);
        // The distance from the middle sets both the starting place and the lean: with an angle of
        // 30, a spot halfway out leans by 15 degrees.
        const float lean = glm::length(spot) * i_Shape.Angle * c_DEG_TO_RAD;
        return {out * i_Shape.Radius, c_UP * std::cos(lean) + Normalized(out) * std::sin(lean)};
    }
    case ParticleSystem::eShape::Sphere: {
        const Vec3 spot = i_Random.InsideUnitSphere();
        return {spot * i_Shape.Radius, Normalized(spot)};
    }
    case ParticleSystem::eShape::Circle: {
        // Starts on the rim itself, not inside it, and flies straight outwards.
        const Vec3 out = AngleAxis(i_Random.Range(0.0f, 360.0f), c_FORWARD) * c_RIGHT;
        return {out * i_Shape.Radius, out};
    }
    case ParticleSystem::eShape::Box: break;
    }
    // Taking off a half centres the box on its origin: a value of 0.25 along a side of 4 starts at
    // -1.
    return {(Vec3{i_Random.Value(), i_Random.Value(), i_Random.Value()} - 0.5f) * i_Shape.Size, c_UP};
}

/// The system and the active ones under its object.
std::vector<Ref<ParticleSystem>> familyOf(const ParticleSystem& i_System)
{
    return i_System.Owner()->GetAllInChildren<ParticleSystem>(eSearch::ActiveOnly);
}

}  // namespace

void ParticleSystem::Play()
{
    for (ParticleSystem* system : familyOf(*this)) {
        system->m_IsSteppedByHand = false;
        // A system in mid-cycle keeps its clock, so playing it again does not repeat its bursts.
        if (!system->m_IsEmitting)
            system->restart();
    }
}

void ParticleSystem::Stop()
{
    // Living particles are left to finish, so IsAlive can stay true for a while after this.
    for (ParticleSystem* system : familyOf(*this))
        system->m_IsEmitting = false;
}

void ParticleSystem::Clear()
{
    for (ParticleSystem* system : familyOf(*this))
        system->m_Particles.clear();
}

void ParticleSystem::Simulate(float i_Seconds, bool i_Restart)
{
    for (ParticleSystem* system : familyOf(*this)) {
        // When set before the system is enabled, this keeps EnableHook from restarting it over the
        // simulated state.
        system->m_IsSteppedByHand = true;
        if (i_Restart) {
            system->m_Particles.clear();
            system->restart();
        }
        system->step(i_Seconds);
    }
}

bool ParticleSystem::IsAlive() const
{
    return std::ranges::any_of(familyOf(*this), [](const ParticleSystem* i_System) {
        return i_System->m_IsEmitting || !i_System->m_Particles.empty();
    });
}

void ParticleSystem::Emit(int i_Count)
{
    Random& random = Random::Decoration();
    // In local space the launch stays unplaced, because Fill applies the object's matrix later.
    // The last component, 1 for positions and 0 for velocities, keeps the object's place out of
    // the velocity.
    const Mat4 place = m_IsWorldSpace ? Owner()->WorldMatrix() : Mat4(1);
    const float scale = m_IsWorldSpace ? worldScale() : 1;
    // With 95 alive and a limit of 100, a request for 20 makes 5; at the limit the loop does not
    // run.
    for (int left = std::min(i_Count, m_MaxParticles - ParticleCount()); left > 0; --left) {
        const Launch launch = launchFrom(m_Shape, random);
        m_Particles.push_back({.Position = place * Vec4(m_Shape.Position + launch.Position, 1),
                               .Velocity = place * Vec4(launch.Direction * random.Range(m_StartSpeed), 0),
                               .Age = 0,
                               .Lifetime = random.Range(m_StartLifetime),
                               .Size = random.Range(m_StartSize) * scale,
                               .Rotation = random.Range(m_StartRotation),
                               .Spin = random.Range(m_Spin),
                               .Tumble = random.Range(m_Tumble),
                               .Tint = m_StartColors.empty() ? c_WHITE : random.Pick(m_StartColors)});
    }
}

void ParticleSystem::Advance(float i_ScaledSeconds, float i_RealSeconds)
{
    if (!IsPlaying())
        return;
    step(m_UseUnscaledTime ? i_RealSeconds : i_ScaledSeconds);
    // The step may have ended the playing; asking again here reports the stop in the same call.
    if (!IsPlaying())
        OnStopped();
}

void ParticleSystem::Fill(FlatBatch& i_Batch, const View& i_View)
{
    if (m_Particles.empty())
        return;
    const TextureRegion& image = ImageOr(Sprite::Glow).Region();
    const Mat4 toWorld = m_IsWorldSpace ? Mat4(1) : Owner()->DrawMatrix();
    const float scale = m_IsWorldSpace ? 1 : worldScale();
    const Vec4 right(i_View.Right(), 0), up(i_View.Up(), 0);
    for (const Particle& particle : m_Particles) {
        const float life = particle.Age / particle.Lifetime;
        Vec2 size = m_SizeFactors * (particle.Size * scale * m_SizeOverLife.Evaluate(life));
        // Fakes a turn about the long axis: 60 degrees halves the width, and past 90 it goes
        // negative, which mirrors the image.
        size.x *= std::cos(particle.Tumble * particle.Age * c_DEG_TO_RAD);
        float angle = (particle.Rotation + particle.Spin * particle.Age) * c_DEG_TO_RAD;
        if (m_Stretch > 0) {
            const Vec4 velocity = toWorld * Vec4(particle.Velocity, 0);
            const Vec2 onScreen(glm::dot(velocity, right), glm::dot(velocity, up));
            // Points the rectangle's up axis along the motion on screen, in place of rotation and
            // spin. Motion to the right gives -90 degrees, which turns up into right.
            angle = std::atan2(-onScreen.x, onScreen.y);
            size.y += glm::length(onScreen) * m_Stretch;
        }
        const float cos = std::cos(angle), sin = std::sin(angle);
        i_Batch.SetTransform(
            {right * cos + up * sin, up * cos - right * sin, Vec4(0), toWorld * Vec4(particle.Position, 1)});
        i_Batch.AddRect(image, {-size / 2.0f, size},
                        {.Tint = particle.Tint * m_ColorOverLife.Evaluate(life) * MaterialTint()});
    }
}

void ParticleSystem::EnableHook()
{
    FlatRenderer::EnableHook();
    Roster<ParticleSystem>::Join(this);
    Services::Get<Effects>();
    if (m_PlayOnEnable && !m_IsSteppedByHand)
        restart();
}

void ParticleSystem::DisableHook()
{
    FlatRenderer::DisableHook();
    Roster<ParticleSystem>::Leave(this);
    // A system enabled again therefore begins empty.
    m_Particles.clear();
    m_IsEmitting = m_IsSteppedByHand = false;
}

void ParticleSystem::restart()
{
    m_IsEmitting = true;
    // Resets the cycle but not the particles; Simulate clears those itself.
    m_Clock = m_Owed = 0;
}

void ParticleSystem::step(float i_Seconds)
{
    // Local gravity is turned back by the object's rotation, so that it still pulls the same way
    // in the world once the matrix is applied.
    const Vec3 gravity = m_IsWorldSpace ? m_Gravity * worldScale() : glm::inverse(Owner()->Rotation()) * m_Gravity;
    // A step of 0.12 seconds runs as 0.05, 0.05 and 0.02; zero or less does nothing.
    for (float left = i_Seconds; left > 0; left -= c_LONGEST_STEP) {
        // An exponential makes drag independent of the cutting: two half steps multiply to the
        // same factor as one whole step.
        const float seconds = std::min(left, c_LONGEST_STEP), kept = std::exp(-m_Drag * seconds);
        // Emitting first lets new particles move and age with the others in this piece.
        emitOver(seconds);
        for (Particle& particle : m_Particles) {
            particle.Velocity = (particle.Velocity + gravity * seconds) * kept;
            particle.Position += particle.Velocity * seconds;
            particle.Age += seconds;
        }
        std::erase_if(m_Particles, [](const Particle& i_Particle) { return i_Particle.Age >= i_Particle.Lifetime; });
    }
}

void ParticleSystem::emitOver(float i_Seconds)
{
    const float duration = std::max(m_Duration, c_SHORTEST_DURATION);
    while (m_IsEmitting && i_Seconds > 0) {
        // Splits the time where a cycle ends. With a duration of 1 and the clock at 0.98, a piece
        // of 0.05 emits for 0.02; the other 0.03 goes to the next cycle if looping, or else is
        // dropped.
        const float until = m_Clock + i_Seconds, end = std::min(until, duration);
        m_Owed += m_Rate * (end - m_Clock);
        Emit(static_cast<int>(m_Owed));
        // Carries the fraction over: a rate of 30 owes 1.5 after 0.05 seconds, so one particle
        // comes now and two come next time.
        m_Owed = glm::fract(m_Owed);
        for (const Burst& burst : m_Bursts) {
            // The start counts and the end does not, so a burst on the border of two pieces fires
            // once, and one at the duration or later never fires.
            if (burst.Time >= m_Clock && burst.Time < end)
                Emit(burst.Count);
        }
        i_Seconds = until - end;
        m_Clock = end < duration ? end : 0;
        m_IsEmitting = end < duration || m_IsLooping;
    }
}

float ParticleSystem::worldScale() const
{
    // The length of the object's up axis stands for its whole scale, even where the axes differ.
    return glm::length(Owner()->WorldMatrix()[1]);
}

}  // namespace engine
