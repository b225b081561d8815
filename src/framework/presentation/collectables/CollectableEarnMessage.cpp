/*
 * Plays an earn message from ShowMessage until it is queued in a pool again. ShowMessage stores
 * the type and amount, sets up the look and starts one linear tween, whose progress riseTo turns
 * into time and hands to three phases in turn. Each phase starts from the position, scale and
 * alpha that the one before it left. Particles run beside the tween on a delayed call and read the
 * stored amount and currency when they spawn.
 */
#include "framework/presentation/collectables/CollectableEarnMessage.h"

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/pool/PoolManager.h"
#include "framework/presentation/FindReference.h"
#include "game/hall/config/GameConfig.h"

namespace MirvaneSDKSlim {

using namespace engine;

namespace {

ePoolType poolOf(eCollectableEarnMessageAnimType i_AnimType)
{
    switch (i_AnimType) {
        using enum eCollectableEarnMessageAnimType;
    case Level1: return ePoolType::CollectableEarnMessage1;
    case Level2: return ePoolType::CollectableEarnMessage2;
    case Level3: return ePoolType::CollectableEarnMessage3;
    case Level4: return ePoolType::CollectableEarnMessage4;
    case Level5: return ePoolType::CollectableEarnMessage5;
    case Level6: return ePoolType::CollectableEarnMessage6;
    default: return ePoolType::CollectableEarnMessage;
    }
}

const CollectableData& lookOf(eCollectableType i_Type)
{
    // Throws if the currency has no entry in the table.
    return GameConfig::Instance()->HUD.CollectableData.at(i_Type);
}

}  // namespace

void CollectableEarnMessage::ShowMessage(eCollectableType i_Type, int i_Amount,
                                         eCollectableEarnMessageAnimType i_AnimType, Vec3 i_Position)
{
    // Stored first, because record() looks up the tuning by this type.
    m_AnimType = i_AnimType;
    m_CollectableType = i_Type;
    m_EarnAmount = i_Amount;
    m_CanvasGroup->Owner()->SetLocalScale(Vec3(record().SizeMultiplier));
    // Keeps the message invisible until the tween's start callback sets StartScale.
    Owner()->SetLocalScale(c_ZERO);
    Owner()->SetPosition(i_Position);
    m_Icon->SetSprite(lookOf(i_Type).CollectableSprite);
    showSimpleText(record());

    if (m_IsUseTextFormat)
        ShowAmount(*m_Text, i_Amount);
    else
        m_Text->SetText("+" + std::to_string(i_Amount));
}

void CollectableEarnMessage::ValidateHook()
{
    FindReference(m_CanvasGroup, this);
    FindReference(m_Panel, this, {"Background"});
    FindReference(m_Text, this, {"Text"});
    FindReference(m_Icon, this, {"Icon"});
    FindReference(m_EarnParticles, this, {"Earn Particles"});
}

void CollectableEarnMessage::showSimpleText(const Record& i_Record)
{
    const auto& look = i_Record.SimpleTextAnimMode;
    m_Panel->Owner()->SetActive(look.IsShowPanel);
    m_Panel->SetColor(look.PanelColor);
    // A shown panel brings its text and icon along, even if IsShowText is false.
    m_Text->Owner()->SetActive(look.IsShowPanel || look.IsShowText);
    m_Icon->Owner()->SetActive(look.IsShowPanel || look.IsShowText);

    rise(i_Record);
}

// One tween moves, scales and fades the message through all its steps: many messages rise together in a full stage.
// Each step is timed as a sequence times its parts, and each value goes as a tween of its own would.
void CollectableEarnMessage::rise(const Record& i_Record)
{
    const auto& look = i_Record.SimpleTextAnimMode;
    auto& [appear, move, disappear] = m_Phases;
    // Assigning a whole Phase also resets At, IsBegun and IsOver, which a reused message still
    // holds from its last rise. Negative durations count as 0.
    appear = {look.AppearOffset, look.AppearScale, look.AppearFade, std::max(look.AppearDuration, 0.f),
              look.AppearEase};
    move = {look.MoveOffset, look.MoveScale, look.MoveFade, std::max(look.MoveDuration, 0.f), look.MoveEase};
    disappear = {look.DisappearOffset, look.DisappearScale, look.DisappearFade, std::max(look.DisappearDuration, 0.f),
                 look.DisappearEase};
    // Lays the phases end to end: durations of 0.3, 0.5 and 0.2 start at 0, 0.3 and 0.8 and make a
    // rise of 1 second.
    m_RiseSeconds = 0;
    for (Phase& phase : m_Phases) {
        phase.At = m_RiseSeconds;
        m_RiseSeconds = phase.At + phase.Seconds;
    }

    // An earlier rise would otherwise go on moving this object and queue it in the middle of the
    // new one.
    m_Rise.Kill();
    tween::Motion motion{[] { return Vec4(0); }, [this](const Vec4& i_Fraction) { riseTo(i_Fraction.x); }, Vec4(1)};
    // The tween has to stay linear, since its value serves as a clock and each phase applies its
    // own ease.
    m_Rise = tween::Start(this, std::move(motion), m_RiseSeconds).Ease(eEase::Linear);
    // The callback keeps a reference into the record, so the record must still exist when the
    // tween starts.
    m_Rise.OnStart({this, [this, &look] {
                        m_CanvasGroup->SetAlpha(look.StartFade);
                        Owner()->SetLocalScale(Vec3(look.StartScale));
                        Owner()->SetPosition(Owner()->Position() + c_UP * look.StartOffset);
                    }});
    m_Rise.OnComplete({this, &CollectableEarnMessage::onShowMessageComplete});
    if (i_Record.IsSpawnParticles) {
        const Tween spawn =
            tween::DelayedCall(this, i_Record.Particles.SpawnDelay, &CollectableEarnMessage::spawnParticles);
        // Ties the waiting spawn to the rise, so that a message taken back early does not emit
        // afterwards.
        m_Rise.OnKill([spawn] { spawn.Kill(); });
    }
}

void CollectableEarnMessage::riseTo(float i_Fraction)
{
    constexpr double c_TIME_TOLERANCE = 1e-5;
    const float time = i_Fraction * m_RiseSeconds;
    const bool isAtEnd = time >= m_RiseSeconds;
    // One long frame may cross several phases. With the durations 0.3, 0.5 and 0.2, a jump to 0.9
    // first finishes the first two, so that the third begins from their end values, and then puts
    // the third halfway.
    for (Phase& phase : m_Phases) {
        // Phases are in order of time, so none after this one can have begun either.
        if (phase.At > time + c_TIME_TOLERANCE)
            return;
        if (phase.IsOver)
            continue;
        // At the end the full duration is taken, so rounding in the subtraction cannot leave the
        // last phase short.
        const double seconds = isAtEnd ? phase.Seconds : time - phase.At;
        if (!std::exchange(phase.IsBegun, true))
            beginPhase(phase);
        phase.IsOver = seconds + c_TIME_TOLERANCE >= phase.Seconds;
        // The tolerance lets a phase begin slightly early, which makes seconds negative; the clamp
        // holds it at its start.
        const double done = phase.IsOver ? 1 : phase.Seconds > 0 ? std::max(seconds, 0.0) / phase.Seconds : 0;
        movePhase(phase, EvaluateEase(phase.Ease, static_cast<float>(done)));
    }
}

void CollectableEarnMessage::beginPhase(Phase& io_Phase) const
{
    io_Phase.StartPosition = Owner()->Position();
    io_Phase.StartScale = Owner()->LocalScale();
    io_Phase.StartAlpha = m_CanvasGroup->Alpha();
}

void CollectableEarnMessage::movePhase(const Phase& i_Phase, float i_Progress) const
{
    const auto at = [i_Progress](const auto& i_Start, const auto& i_End) {
        // Progress 1 gives the end value exactly, free of rounding. Unclamped interpolation lets
        // an ease overshoot on the way.
        return i_Progress == 1 ? i_End : LerpUnclamped(i_Start, i_End, i_Progress);
    };
    Owner()->SetPosition(at(i_Phase.StartPosition, c_UP * i_Phase.Offset + i_Phase.StartPosition));
    Owner()->SetLocalScale(at(i_Phase.StartScale, Vec3(i_Phase.Scale)));
    m_CanvasGroup->SetAlpha(at(i_Phase.StartAlpha, i_Phase.Fade));
}

void CollectableEarnMessage::spawnParticles()
{
    const auto& data = record().Particles;
    const CollectableData& currency = lookOf(m_CollectableType);
    ParticleSystem& particles = *m_EarnParticles;
    particles.SetSharedMaterial(currency.ParticlesMaterial);
    particles.m_StartLifetime = data.ParticlesLifetime;
    // Both bounds get the same number, so the particles of one burst share a size.
    particles.m_StartSize = Vec2(Random::Decoration().Range(data.ParticlesSize));
    particles.m_SizeFactors = currency.ParticlesSize;
    particles.m_StartSpeed = data.Speed;
    particles.m_Shape = {
        .Position = data.SpawnParticlesOffset, .Angle = data.SpawnConeAngle, .Radius = data.SpawnConeRadius};
    // An amount of 45 at a cost of 10 gives 4.5, cut to 4 below; an amount of 3 gives 0.3, raised
    // to 1.
    const float count = std::min(static_cast<float>(m_EarnAmount) / data.ItemCost, data.MaxAmount);
    // The particle system must have been built with at least one burst, or at() throws.
    particles.m_Bursts.at(0).Count = static_cast<int>(std::max(1.f, count));
    // Resets the turn at each spawn, so the cone does not depend on how the object was rotated
    // before.
    particles.Owner()->SetRotation(c_IDENTITY);
    particles.Play();
}

void CollectableEarnMessage::onShowMessageComplete()
{
    PoolManager::Instance()->Queue(poolOf(m_AnimType), Owner());
}

const CollectableEarnMessage::Record& CollectableEarnMessage::record() const
{
    return EntryOrDefault(GameConfig::Instance()->HUD.AnimationData->EarnMessageAnim, m_AnimType);
}

void FaceCamera::face()
{
    // Without a main camera the object keeps its last rotation.
    if (const Camera* camera = Camera::Main())
        Owner()->SetRotation(camera->Owner()->Rotation());
}

}  // namespace MirvaneSDKSlim
