/*
 * Plays one motion or a sequence of parts along a looping timeline. Advance and Goto turn time
 * into a position past the delay, and seek turns that into a loop and a fraction, which move
 * either the value or the parts. A sequence seeks its parts recursively, so they keep no clock of
 * their own. Only the outermost track goes through finish or Kill; its parts expire with it, and
 * report their completion from seek instead.
 */
#include "engine/tween/Track.h"

#include "engine/base/Errors.h"
#include "engine/base/Numbers.h"

#include <ranges>

namespace engine::tween {
namespace {

// Frame times that add up to a duration must reach it, whatever their rounding.
constexpr double c_TIME_TOLERANCE = 1e-5;
/// More spare tracks than a busy scene keeps alive at once are handed back.
constexpr std::size_t c_MOST_SPARE = 4096;

/// Main thread only, like all objects. Never destroyed, since tracks may outlive any other static.
std::vector<void*>& spareTracks()
{
    static auto* s_Spare = [] {
        auto* spare = new std::vector<void*>;
        spare->reserve(c_MOST_SPARE);
        return spare;
    }();
    return *s_Spare;
}

// The address sanitizer should see a track that is used after its end.
#ifdef __SANITIZE_ADDRESS__
constexpr bool c_KEEPS_SPARE = false;
#else
constexpr bool c_KEEPS_SPARE = true;
#endif

}  // namespace

void* Track::operator new(std::size_t i_Size)
{
    std::vector<void*>& spare = spareTracks();
    if (!c_KEEPS_SPARE || i_Size != sizeof(Track) || spare.empty())
        return ::operator new(i_Size);
    void* memory = spare.back();
    spare.pop_back();
    return memory;
}

void Track::operator delete(void* i_Memory) noexcept
{
    std::vector<void*>& spare = spareTracks();
    if (!c_KEEPS_SPARE || spare.size() >= c_MOST_SPARE)
        return ::operator delete(i_Memory);
    // The list reserved room for c_MOST_SPARE entries, so this cannot allocate, and noexcept
    // holds. The class is final, so each block kept has the size that operator new hands out
    // again.
    spare.push_back(i_Memory);
}

float Track::Duration() const
{
    return Loops < 0 ? std::numeric_limits<float>::infinity() : LoopSeconds * static_cast<float>(Loops);
}

void Track::AddPart(float i_At, std::unique_ptr<Track> i_Part)
{
    // A part is placed once, with its delay folded into its start: inserted at 1 with a delay of
    // 0.5 and a length of 2, it runs from 1.5 to 3.5. Endless loops become one, or the sequence
    // would never end. Parts stay sorted by start, and equal starts keep the order of insertion.
    i_Part->m_IsNested = true;
    i_Part->Loops = std::max(i_Part->Loops, 1);
    const float at = i_At + std::exchange(i_Part->Delay, 0);
    LoopSeconds = std::max(LoopSeconds, at + i_Part->Duration());
    m_Parts.insert(std::ranges::upper_bound(m_Parts, at, {}, &Part::At), {at, std::move(i_Part)});
}

void Track::Advance(float i_Seconds)
{
    m_Elapsed += i_Seconds;
    if (m_Elapsed + c_TIME_TOLERANCE < Delay)
        return;
    // If reading or writing the value throws, the tween is killed rather than throwing again each
    // frame. It is then no longer alive, so finish does nothing.
    try {
        seek(m_Elapsed - Delay, eCallbacks::Run);
    } catch (...) {
        ReportCurrentException();
        Kill();
    }
    if (m_IsAtEnd)
        finish();
}

void Track::Goto(float i_Seconds)
{
    // The next Advance goes on from here. It also does the finishing after a jump to the end.
    m_Elapsed = Delay + i_Seconds;
    seek(i_Seconds, eCallbacks::Skip);
}

void Track::Complete()
{
    if (m_IsNested)
        return;
    if (Loops < 0)
        return Kill();
    seek(Duration(), eCallbacks::Skip);
    finish();
}

void Track::Kill()
{
    if (m_IsNested || !IsAlive())
        return;
    expire();
    if (!Target.IsExpired())
        Guarded(OnKill);
}

void Track::finish()
{
    if (!IsAlive())
        return;
    // Expiring comes before the callbacks, so that one which kills or completes this same tween
    // has no effect and OnKill cannot run twice.
    expire();
    if (Target.IsExpired())
        return;
    Guarded(OnComplete);
    Guarded(OnKill);
}

void Track::expire()
{
    Expire();
    for (const Part& part : m_Parts)
        part.Content->expire();
}

void Track::seek(double i_Position, eCallbacks i_Callbacks)
{
    const auto notify = [&](const Action<>& i_Callback) {
        if (i_Callbacks == eCallbacks::Run && IsAlive())
            Guarded(i_Callback);
    };
    if (!m_HasBegun) {
        m_HasBegun = true;
        notify(OnStart);
        begin();
    }

    m_IsAtEnd = i_Position + c_TIME_TOLERANCE >= Duration();
    // Three loops of 2 seconds at 5 give 2.5 cycles: loop 2, fraction 0.5. At 6 the loop stays 2
    // with fraction 1, so the value lands on its end instead of starting a fourth loop.
    const double cycles = m_IsAtEnd ? Loops : LoopSeconds > 0 ? std::max(i_Position, 0.0) / LoopSeconds : 0;
    const int loop = m_IsAtEnd ? Loops - 1 : TruncateToInt(cycles);
    const bool hasLooped = loop > m_Loop || m_IsAtEnd;
    if (Value.Write)
        moveValue(loop, static_cast<float>(cycles - loop));
    else
        moveParts(loop, static_cast<float>(cycles - loop), i_Callbacks);
    m_Loop = loop;

    notify(OnUpdate);
    if (hasLooped)
        notify(OnLoopComplete);
    if (m_IsAtEnd && m_IsNested)
        notify(OnComplete);
}

void Track::begin()
{
    if (!Value.Read || Target.IsExpired())
        return;
    if (!StartValue)
        StartValue = Value.Read();
    // Only now is the start known, so a relative end is resolved here, once.
    if (IsRelative)
        Value.End += *StartValue;
}

float Track::eased(int i_Loop, float i_Fraction) const
{
    const bool isReturning = LoopType == eLoopType::Yoyo && i_Loop % 2 == 1;
    const float fraction = isReturning ? 1 - i_Fraction : i_Fraction;
    return EaseCurve ? EaseCurve->Evaluate(fraction) : EvaluateEase(Ease, fraction);
}

void Track::moveValue(int i_Loop, float i_Fraction)
{
    if (!IsAlive() || Target.IsExpired())
        return;
    // Incremental loops continue past the end: from 0 to 10 with a linear ease, halfway through
    // loop 2 the progress is 2.5 and the value 25.
    const float progress =
        eased(i_Loop, i_Fraction) + static_cast<float>(LoopType == eLoopType::Incremental ? i_Loop : 0);
    if (Value.Blend)
        Value.Write(Value.Blend(*StartValue, Value.End, progress));
    else
        Value.Write(progress == 1 ? Value.End : LerpUnclamped(*StartValue, Value.End, progress));
}

void Track::moveParts(int i_Loop, float i_Fraction, eCallbacks i_Callbacks)
{
    for (int loop = m_Loop; loop < i_Loop && IsAlive(); ++loop) {
        sweepParts(eased(loop, 1) * LoopSeconds, i_Callbacks);
        // A yoyo turns round at the end of an even loop, so its parts stay there. Otherwise they
        // go back for the next loop; -1 rather than 0 also resets a callback of no length at time
        // 0.
        if (LoopType != eLoopType::Yoyo || loop % 2 == 1)
            rewindParts(-1);
    }
    sweepParts(eased(i_Loop, i_Fraction) * LoopSeconds, i_Callbacks);
}

void Track::sweepParts(float i_Time, eCallbacks i_Callbacks)
{
    if (i_Time < m_PartsTime)
        return rewindParts(i_Time);
    m_PartsTime = i_Time;
    // At the end each part is sent to its own full duration, so rounding leaves none unfinished.
    const bool isAtEnd = i_Time >= LoopSeconds;
    for (size_t i = 0; i < m_Parts.size() && m_Parts[i].At <= i_Time + c_TIME_TOLERANCE && IsAlive(); ++i) {
        Track& part = *m_Parts[i].Content;
        if (!part.m_IsAtEnd)
            part.seek(isAtEnd ? part.Duration() : i_Time - m_Parts[i].At, i_Callbacks);
    }
}

void Track::rewindParts(float i_Time)
{
    m_PartsTime = i_Time;
    // Going backwards lets the earliest of several parts that move one value write last, which
    // restores the value from before them all.
    for (const auto& [at, part] : m_Parts | std::views::reverse)
        if (part->m_HasBegun && i_Time < at + part->Duration())
            part->seek(i_Time - at, eCallbacks::Skip);
}

}  // namespace engine::tween
