/*
 * Reads one animated number from JSON and samples it as a curve. The constructor appends its keys
 * to a list shared with other channels and remembers its own range, so Sample must be given that
 * same list. Options are read before keys, and slopes are fitted last, once a loop has its closing
 * key. Key times are fractions of one cycle.
 */
#include "engine/animation/Channel.h"

#include "engine/base/Json.h"
#include "engine/base/Math.h"

#include <charconv>

namespace engine {
namespace {

float readTime(const Json& i_Key)
{
    const std::string& text = i_Key.Key();
    float time = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
    // The whole text must be a number, so "0.5x" fails. The negated range also turns away NaN.
    if (error != std::errc() || end != text.data() + text.size() || !(time >= 0 && time <= 1))
        i_Key.Fail("must be named by a fraction of the clip, from 0 to 1");
    return time;
}

}  // namespace

Channel::Channel(const Json& i_Json, bool i_Loops, float i_Lag, std::vector<Key>& io_Keys)
    : m_First(static_cast<uint32_t>(io_Keys.size())), m_Loops(i_Loops)
{
    const Json* keys = i_Json.IsObject() ? i_Json.Find("keys") : nullptr;
    if (keys)
        readOptions(i_Json);
    readKeys(keys ? *keys : i_Json, io_Keys);
    // The lag is in clip lengths but the delay in cycles: with 2 cycles, a lag of 0.1 adds 0.2.
    m_Delay += i_Lag * m_Cycles;

    // A loop ends on its first key again, one run later.
    if (const Key first = io_Keys[m_First]; m_Loops && io_Keys.back().Time < first.Time + 1)
        io_Keys.push_back({first.Time + 1, first.Value});
    m_Count = static_cast<uint32_t>(io_Keys.size()) - m_First;
    fitSlopes(std::span(io_Keys).subspan(m_First), m_Loops);
}

float Channel::Sample(float i_Phase, std::span<const Key> i_Keys) const
{
    const auto keys = i_Keys.subspan(m_First, m_Count);
    float time = i_Phase * m_Cycles - m_Delay;
    // A loop's time is brought into the one cycle that starts at its first key: with that key at
    // 0.2, a time of 0.1 becomes 1.1, between the last key and the closing one. Without a loop,
    // 1.25 becomes 0.25 but 2 becomes 1, so that the clip ends on its last key.
    if (m_Loops)
        time -= std::floor(time - keys.front().Time);
    else if (time > 1)
        time -= std::ceil(time) - 1;

    const auto next = std::ranges::find_if(keys, [&](const Key& i_Key) { return i_Key.Time > time; });
    // Reached when a delay puts the time before the first key, whose value then holds.
    if (next == keys.begin())
        return next->Value;
    const Key& from = next[-1];
    if (next == keys.end() || m_Blend == eBlend::Step)
        return from.Value;

    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    if (m_Blend == eBlend::Linear)
        return LerpUnclamped(from.Value, next->Value, t);
    // A cubic Hermite curve: a smooth step plus a term for the slopes, which are per unit of time
    // and so are scaled by the span. With both slopes 0 the plain smooth step is left.
    return LerpUnclamped(from.Value, next->Value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * ((1 - t) * from.Slope - t * next->Slope);
}

void Channel::readOptions(const Json& i_Json)
{
    i_Json.AllowOnly({"keys", "cycles", "delay", "ease"});
    if (const Json* cycles = i_Json.Find("cycles"))
        m_Cycles = cycles->AsFloat();
    i_Json.Expect(m_Cycles > 0, "cycles", "must be above 0");
    if (const Json* delay = i_Json.Find("delay"))
        m_Delay = delay->AsFloat();

    const Json* ease = i_Json.Find("ease");
    if (!ease || ease->AsText() == "smooth")
        return;
    if (ease->AsText() != "linear" && ease->AsText() != "step")
        ease->Fail("must be one of smooth linear step");
    m_Blend = ease->AsText() == "step" ? eBlend::Step : eBlend::Linear;
}

void Channel::readKeys(const Json& i_Json, std::vector<Key>& io_Keys) const
{
    const auto count = [&] { return static_cast<float>(io_Keys.size() - m_First); };
    if (i_Json.IsArray()) {
        // Four values of a loop lie at 0, 0.25, 0.5 and 0.75, as the closing key takes 1; without
        // a loop they lie at 0, 1/3, 2/3 and 1. The minimum of 1 keeps a single value from
        // dividing by 0.
        const float gaps = std::max(static_cast<float>(i_Json.Items().size()) - (m_Loops ? 0 : 1), 1.f);
        for (const Json& value : i_Json.Items())
            io_Keys.push_back({count() / gaps, value.AsFloat()});
    } else if (i_Json.IsObject()) {
        for (const Json& key : i_Json.Members()) {
            const float time = readTime(key);
            // Equal times would make a span of 0, by which the slopes and Sample divide.
            if (count() > 0 && time <= io_Keys.back().Time)
                key.Fail("must come later than the key before it");
            io_Keys.push_back({time, key.AsFloat()});
        }
    } else {
        io_Keys.push_back({0, i_Json.AsFloat()});
    }
    if (count() == 0)
        i_Json.Fail("must hold a key");
}

// The harmonic mean of the slopes to either side keeps the curve between its keys, and flat where it turns.
void Channel::fitSlopes(std::span<Key> io_Keys, bool i_Loops)
{
    const size_t last = io_Keys.size() - 1;
    const auto slopeAfter = [&](size_t i_Index) {
        const Key& from = io_Keys[i_Index];
        const Key& to = io_Keys[i_Index + 1];
        return (to.Value - from.Value) / (to.Time - from.Time);
    };
    // Slopes 1 and 3 give 1.5; opposite or flat ones give 0.
    const auto mean = [](float i_A, float i_B) { return i_A * i_B > 0 ? 2 * i_A * i_B / (i_A + i_B) : 0; };

    for (size_t i = 1; i < last; ++i)
        io_Keys[i].Slope = mean(slopeAfter(i - 1), slopeAfter(i));
    // Both ends of a loop share a slope, so it passes its seam smoothly. Otherwise the end slopes
    // stay 0.
    if (i_Loops)
        io_Keys.front().Slope = io_Keys.back().Slope = mean(slopeAfter(last - 1), slopeAfter(0));
}

}  // namespace engine
