/*
 * Evaluates curves and gradients through one shared key search and reads and writes them as JSON.
 * The search hands the two keys around a time to a blend: cubic for curves, linear for gradients.
 * It relies on keys sorted by time, which reading checks and the constructors leave to their
 * callers. A curve's slopes are all filled in on construction, so evaluating and writing use them
 * without a test.
 */
#include "engine/base/Curve.h"

#include "engine/base/Serialize.h"

namespace engine {
namespace {

// Blends the two keys around the time, or gives the value at the nearer end.
template <class Key, class Blend>
auto evaluate(const std::vector<Key>& i_Keys, float i_Time, Blend i_Blend) -> decltype(Key::Value)
{
    // The empty braces give 0 for a float but white for a Color, whose channels start at 1.
    if (i_Keys.empty())
        return {};
    // Finds the first key later than the time. Of two keys at the same time the second therefore
    // counts from that moment on, which makes a step, and the pair blended below never has a span
    // of zero.
    const auto next = std::ranges::upper_bound(i_Keys, i_Time, {}, &Key::Time);
    if (next == i_Keys.begin() || next == i_Keys.end())
        return next == i_Keys.end() ? i_Keys.back().Value : next->Value;
    const Key& previous = *(next - 1);
    return i_Blend(previous, *next, InverseLerp(previous.Time, next->Time, i_Time));
}

template <class Key>
void checkOrder(const std::vector<Key>& i_Keys, const Json& i_Json)
{
    if (!std::ranges::is_sorted(i_Keys, {}, &Key::Time))
        i_Json.Fail("must list its keys in order of time");
}

}  // namespace

Curve::Curve(std::vector<Key> i_Keys) : m_Keys(std::move(i_Keys))
{
    // The order of filling does not matter, because naturalSlope reads times and values but no
    // slopes.
    for (size_t i = 0; i < m_Keys.size(); ++i) {
        m_Keys[i].InSlope = m_Keys[i].InSlope.value_or(naturalSlope(i));
        m_Keys[i].OutSlope = m_Keys[i].OutSlope.value_or(naturalSlope(i));
    }
}

float Curve::naturalSlope(size_t i_Index) const
{
    const auto slopeAfter = [this](size_t i_From) {
        const float span = m_Keys[i_From + 1].Time - m_Keys[i_From].Time;
        // Keys at the same time count as flat, which avoids dividing by zero.
        return span > 0 ? (m_Keys[i_From + 1].Value - m_Keys[i_From].Value) / span : 0;
    };
    if (m_Keys.size() < 2)
        return 0;
    // At either end both indices are clamped to the same segment, so the end key takes that
    // segment's own slope.
    const float before = slopeAfter(std::max<size_t>(i_Index, 1) - 1);
    const float after = slopeAfter(std::min(i_Index, m_Keys.size() - 2));
    // The harmonic mean stays near the flatter side: slopes 1 and 3 give 1.5. Where the direction
    // turns or one side is flat the slope is 0, so a peak stays at its key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float i_Time) const
{
    return evaluate(m_Keys, i_Time, [](const Key& i_From, const Key& i_To, float t) {
        const float span = i_To.Time - i_From.Time;
        // What the slopes add to the eased step below; it is 0 at both keys. From (0, 0) to (1, 1)
        // with slopes of 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
        const float bulge = span * t * (1 - t) * (*i_From.OutSlope * (1 - t) - *i_To.InSlope * t);
        return Lerp(i_From.Value, i_To.Value, t * t * (3 - 2 * t)) + bulge;
    });
}

void Curve::ReadFrom(const Json& i_Json)
{
    std::vector<Key> keys;
    for (const Json& item : i_Json.Items()) {
        const auto numbers = FromJson<std::vector<float>>(item);
        if (numbers.size() == 2)
            keys.push_back({numbers[0], numbers[1]});
        else if (numbers.size() == 4)
            keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
        else
            item.Fail("must be [time, value] or [time, value, inSlope, outSlope]");
    }
    checkOrder(keys, i_Json);
    *this = Curve(std::move(keys));
}

Json Curve::ToJson() const
{
    Json json = Json::Array();
    // Writes the filled-in slopes too, so a slope that was left out comes back as a fixed number.
    for (const Key& key : m_Keys)
        json.Append(Json::Array({key.Time, key.Value, *key.InSlope, *key.OutSlope}));
    return json;
}

Color Gradient::Evaluate(float i_Time) const
{
    return evaluate(m_Keys, i_Time, [](const Key& i_From, const Key& i_To, float i_Fraction) {
        return Lerp(i_From.Value, i_To.Value, i_Fraction);
    });
}

void Gradient::ReadFrom(const Json& i_Json)
{
    m_Keys.clear();
    const float last = i_Json.Items().size() - 1.f;
    for (const Json& item : i_Json.Items()) {
        // Each earlier item added one key, so the count is this item's index: three bare colours
        // land at 0, 0.5 and 1.
        if (item.IsText())
            m_Keys.push_back({InverseLerp(0, last, m_Keys.size()), FromJson<Color>(item)});
        else if (item.Items().size() == 2)
            m_Keys.push_back({item.Items()[0].AsFloat(), FromJson<Color>(item.Items()[1])});
        else
            item.Fail("must be a colour or [time, colour]");
    }
    checkOrder(m_Keys, i_Json);
}

Json Gradient::ToJson() const
{
    Json json = Json::Array();
    for (const Key& key : m_Keys)
        json.Append(Json::Array({key.Time, key.Value.ToHex()}));
    return json;
}

}  // namespace engine
