/*
 * Implements the tween handles and the Player that owns and advances the tracks behind them. Start
 * and Sequence create a track in the Player's list, and the handle's methods write settings
 * straight into it. From then on Run advances it in the phase its Update names. Adding a tween to
 * a sequence moves its track out of the list, so the sequence alone drives it. Ended tracks and
 * emptied places are cleared at the end of the frame.
 */
#include "engine/tween/Tween.h"

#include "engine/base/SmallBlocks.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"
#include "engine/tween/Track.h"

#include <ranges>

namespace engine::tween {
namespace {

/// Owns the tweens that are in no sequence. Ended ones stay in the list until the frame ends, so that callbacks may
/// create and kill freely.
class Player final : public System {
public:
    static Player& Get() { return Services::Get<Player>(); }

    Track* Create(const Object* i_Target)
    {
        Require(i_Target, "a tween needs a target or an owner");
        Track* track = m_Tracks.emplace_back(std::make_unique<Track>()).get();
        track->Target = i_Target->WeakHandle();
        return track;
    }

    std::unique_ptr<Track> Take(const Track* i_Track)
    {
        auto newestFirst = m_Tracks | std::views::reverse;
        const auto found = std::ranges::find(newestFirst, i_Track, &std::unique_ptr<Track>::get);
        Require(found != newestFirst.end(), "a tween can stand in one sequence only");
        // This leaves a null in the list, which ForEach skips and the end of the frame removes. A
        // second Take of the same track therefore finds nothing and fails the check above. The
        // search starts at the back because tweens are usually added soon after they are made.
        return std::move(*found);
    }

    /// Visits the living tweens, but not those that the visit creates.
    template <class Visit>
    void ForEach(Visit i_Visit)
    {
        // A visit may run callbacks that create tweens and so reallocate the list: hence an index,
        // not an iterator, and a count fixed beforehand. The tracks themselves stay where they
        // are.
        for (size_t i = 0, count = m_Tracks.size(); i < count; ++i) {
            Track* track = m_Tracks[i].get();
            // This is where a tween dies with its target. Kill runs no OnKill then, as the target
            // is gone.
            if (track && track->Target.IsExpired())
                track->Kill();
            if (track && track->IsAlive())
                i_Visit(*track);
        }
    }

    void Advance(eTweenUpdate i_Update, float i_Seconds, float i_UnscaledSeconds)
    {
        ForEach([&](Track& io_Track) {
            if (io_Track.Update == i_Update && !io_Track.IsPaused)
                io_Track.Advance(io_Track.IsUnscaled ? i_UnscaledSeconds : i_Seconds);
        });
    }

    void Run(ePhase i_Phase) override
    {
        // A physics step has a fixed scaled length, so its unscaled time is worked out backwards:
        // at a scale of 0.5 it is two steps long. The lower bound on the scale avoids a division
        // by zero.
        if (i_Phase == ePhase::Tweens)
            Advance(eTweenUpdate::Normal, Time::Delta(), Time::UnscaledDelta());
        else if (i_Phase == ePhase::LateTweens)
            Advance(eTweenUpdate::Late, Time::Delta(), Time::UnscaledDelta());
        else if (i_Phase == ePhase::Physics)
            Advance(eTweenUpdate::Fixed, Time::c_STEP, Time::c_STEP / std::max(Time::Scale(), 1e-3f));
        else if (i_Phase == ePhase::EndOfFrame)
            std::erase_if(m_Tracks, [](const auto& i_Track) { return !i_Track || !i_Track->IsAlive(); });
    }

private:
    std::vector<std::unique_ptr<Track>> m_Tracks;
};

// Sets one field and returns a handle to the same track, so that settings can be chained. An empty
// handle passes through the whole chain without effect.
template <class Field, class Value>
Tween with(const Ref<Track>& i_Track, Field Track::*i_Field, Value&& i_Value)
{
    if (i_Track)
        i_Track.Get()->*i_Field = std::forward<Value>(i_Value);
    return Tween(i_Track);
}

void forTarget(const Object* i_Target, void (Track::*i_Operation)())
{
    // The list holds no parts of sequences, so a part is not matched by its own target, only the
    // sequence by its owner. A null target matches nothing.
    Player::Get().ForEach([&](Track& io_Track) {
        if (i_Target && io_Track.Target == i_Target->WeakHandle())
            (io_Track.*i_Operation)();
    });
}

void forId(const Identifier& i_Id, void (Track::*i_Operation)())
{
    // Parts of sequences are not matched here either. An identifier without a value equals that of
    // each tween that was given none.
    Player::Get().ForEach([&](Track& io_Track) {
        if (io_Track.Id == i_Id)
            (io_Track.*i_Operation)();
    });
}

}  // namespace

Tween::Tween(Track* i_Track) : m_Track(i_Track) {}

Tween Tween::Ease(eEase i_Ease) const
{
    return with(m_Track, &Track::Ease, i_Ease);
}

Tween Tween::Ease(const Curve& i_Curve) const
{
    // A curve takes precedence over a named ease when the track is evaluated.
    return with(m_Track, &Track::EaseCurve, i_Curve);
}

Tween Tween::Delay(float i_Seconds) const
{
    return with(m_Track, &Track::Delay, std::max(i_Seconds, 0.f));
}

Tween Tween::Loops(int i_Count, eLoopType i_Type) const
{
    with(m_Track, &Track::LoopType, i_Type);
    // Any negative count loops for ever, not only -1.
    return with(m_Track, &Track::Loops, i_Count == 0 ? 1 : i_Count);
}

Tween Tween::Relative(bool i_IsRelative) const
{
    return with(m_Track, &Track::IsRelative, i_IsRelative);
}

Tween Tween::From(const Quantity& i_Start) const
{
    // A sequence has no Write of its own, so nothing is applied to one. For a motion, the stored
    // start also keeps the track from reading the value when it begins.
    if (m_Track && m_Track->Value.Write)
        m_Track->Value.Write(i_Start.Raw);
    return with(m_Track, &Track::StartValue, i_Start.Raw);
}

Tween Tween::Id(Identifier i_Id) const
{
    return with(m_Track, &Track::Id, std::move(i_Id));
}

Tween Tween::Unscaled(bool i_IgnoresTimeScale) const
{
    return with(m_Track, &Track::IsUnscaled, i_IgnoresTimeScale);
}

Tween Tween::UpdateIn(eTweenUpdate i_Update) const
{
    return with(m_Track, &Track::Update, i_Update);
}

Tween Tween::OnStart(Action<> i_Callback) const
{
    return with(m_Track, &Track::OnStart, std::move(i_Callback));
}

Tween Tween::OnUpdate(Action<> i_Callback) const
{
    return with(m_Track, &Track::OnUpdate, std::move(i_Callback));
}

Tween Tween::OnLoopComplete(Action<> i_Callback) const
{
    return with(m_Track, &Track::OnLoopComplete, std::move(i_Callback));
}

Tween Tween::OnComplete(Action<> i_Callback) const
{
    return with(m_Track, &Track::OnComplete, std::move(i_Callback));
}

Tween Tween::OnKill(Action<> i_Callback) const
{
    return with(m_Track, &Track::OnKill, std::move(i_Callback));
}

bool Tween::IsPlaying() const
{
    return m_Track && !m_Track->IsPaused;
}

float Tween::Duration() const
{
    return m_Track ? m_Track->Duration() : 0;
}

void Tween::Pause() const
{
    with(m_Track, &Track::IsPaused, true);
}

void Tween::Play() const
{
    with(m_Track, &Track::IsPaused, false);
}

void Tween::Goto(float i_Seconds) const
{
    if (m_Track)
        m_Track->Goto(i_Seconds);
}

void Tween::Kill() const
{
    if (m_Track)
        m_Track->Kill();
}

void Tween::Complete() const
{
    if (m_Track)
        m_Track->Complete();
}

Sequence::Sequence(const Object* i_Owner) : Tween(Player::Get().Create(i_Owner))
{
    // The default ease would bend the whole timeline, so that parts ran too fast at first and too
    // slow at the end.
    Ease(eEase::Linear);
}

const Sequence& Sequence::Append(const Tween& i_Tween) const
{
    // The empty interval moves JoinTime to the present end. Append A of 1 second, Join B of 2,
    // then Append C: A and B start at 0, and C at 2.
    return AppendInterval(0).Join(i_Tween);
}

const Sequence& Sequence::Join(const Tween& i_Tween) const
{
    return m_Track ? Insert(m_Track->JoinTime, i_Tween) : *this;
}

const Sequence& Sequence::Insert(float i_At, const Tween& i_Tween) const
{
    // From here the sequence owns the track. Its delay is read at this moment, so a later change
    // to it does not shift the part.
    if (m_Track && i_Tween.m_Track)
        m_Track->AddPart(i_At, Player::Get().Take(i_Tween.m_Track));
    return *this;
}

const Sequence& Sequence::AppendInterval(float i_Seconds) const
{
    if (m_Track) {
        // JoinTime is the start of the gap, not its end: a Join right after an interval runs
        // during it, while an Append follows it.
        m_Track->JoinTime = m_Track->LoopSeconds;
        m_Track->LoopSeconds += std::max(i_Seconds, 0.f);
    }
    return *this;
}

const Sequence& Sequence::AppendCallback(Action<> i_Callback) const
{
    return m_Track ? InsertCallback(m_Track->LoopSeconds, std::move(i_Callback)) : *this;
}

const Sequence& Sequence::InsertCallback(float i_At, Action<> i_Callback) const
{
    if (m_Track) {
        // The callback is the completion of a part with no length, which is at its end as soon as
        // the timeline reaches it. The mark is made without the Player, since it never plays by
        // itself. When the sequence loops, the mark is reset and runs again.
        auto mark = std::make_unique<Track>();
        mark->OnComplete = std::move(i_Callback);
        m_Track->AddPart(std::max(i_At, 0.f), std::move(mark));
    }
    return *this;
}

Tween Start(const Object* i_Target, Motion i_Motion, float i_Seconds)
{
    Track* track = Player::Get().Create(i_Target);
    track->Value = std::move(i_Motion);
    // Nothing is read or written yet: that waits for the first update past the delay, so the
    // settings chained after Start still count. A length of 0 reaches its end in that update.
    track->LoopSeconds = std::max(i_Seconds, 0.f);
    return Tween(track);
}

// The callback is too large for std::function to keep inside: it goes in a small block, as such tweens come and go in
// every frame of a full stage.
Tween Value(const Object* i_Owner, float i_From, float i_To, float i_Seconds, Action<float> i_Apply)
{
    // The start is a constant, so the motion reads nothing from the owner, which only decides how
    // long the tween lives.
    return Start(
        i_Owner,
        {[i_From] { return Quantity(i_From).Raw; },
         InSmallBlock{[apply = std::move(i_Apply)](const Vec4& i_Value) { apply(Quantity(i_Value).As<float>()); }},
         Quantity(i_To).Raw},
        i_Seconds);
}

Tween DelayedCall(const Object* i_Owner, float i_Seconds, Action<> i_Callback)
{
    // The mark stretches the empty sequence to i_Seconds, so the sequence ends as the callback
    // runs. Even with 0 seconds the call waits for the next update.
    return Sequence(i_Owner).InsertCallback(i_Seconds, std::move(i_Callback)).Unscaled();
}

void KillTarget(const Object* i_Target)
{
    forTarget(i_Target, &Track::Kill);
}

void CompleteTarget(const Object* i_Target)
{
    forTarget(i_Target, &Track::Complete);
}

void KillId(const Identifier& i_Id)
{
    forId(i_Id, &Track::Kill);
}

void KillAll(const std::vector<int>& i_SparedIds)
{
    // Tweens with no identifier, a text or an object are killed whatever the list says. Those that
    // an OnKill callback creates meanwhile survive, since ForEach does not reach them.
    Player::Get().ForEach([&](Track& io_Track) {
        const int* id = std::get_if<int>(&io_Track.Id.Value);
        if (!id || std::ranges::find(i_SparedIds, *id) == i_SparedIds.end())
            io_Track.Kill();
    });
}

void AdvanceManual(float i_Seconds)
{
    // Both times are the same, so the time scale plays no part, whether the tween is unscaled or
    // not.
    Player::Get().Advance(eTweenUpdate::Manual, i_Seconds, i_Seconds);
}

int ActiveCount()
{
    int count = 0;
    // Paused tweens count, and a sequence counts as one however many parts it has. Tweens whose
    // target has expired are killed on the way and left out.
    Player::Get().ForEach([&](const Track&) { ++count; });
    return count;
}

}  // namespace engine::tween
