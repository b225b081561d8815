/*
 * Samples the curve once, on construction, and stores each sample with its distance along the
 * path. Lookups then turn a fraction into a distance, search for the two samples around it and
 * work from that pair, which keeps the speed even however the points are spaced. An empty path
 * yields zero vectors.
 */
#include "engine/base/Spline.h"

namespace engine {
namespace {
constexpr int c_SAMPLES_PER_CURVED_SPAN = 24;
}

Spline::Spline(std::vector<Vec3> i_Points, bool i_IsClosed, eSplineKind i_Kind)
    : m_Points(std::move(i_Points)), m_IsClosed(i_IsClosed)
{
    if (m_Points.empty())
        return;
    const int spans = std::max(1, static_cast<int>(m_Points.size()) - (m_IsClosed ? 0 : 1));
    const int steps = i_Kind == eSplineKind::Linear ? 1 : c_SAMPLES_PER_CURVED_SPAN;
    // An open path of 4 points has 3 spans, so 73 curved samples; the last, at fraction 0, is the
    // end point, or the first again when closed.
    for (int i = 0; i <= spans * steps; ++i) {
        const Vec3 sample = curvePoint(i / steps, static_cast<float>(i % steps) / steps);
        m_Distances.push_back(i == 0 ? 0 : Length() + glm::distance(m_Samples.back(), sample));
        m_Samples.push_back(sample);
    }
}

Vec3 Spline::PositionAt(float i_Fraction) const
{
    if (m_Samples.empty())
        return c_ZERO;
    const float distance = distanceAt(i_Fraction);
    const size_t next = sampleAfter(distance);
    return Lerp(m_Samples[next - 1], m_Samples[next], InverseLerp(m_Distances[next - 1], m_Distances[next], distance));
}

Vec3 Spline::TangentAt(float i_Fraction) const
{
    if (m_Samples.empty())
        return c_ZERO;
    const size_t next = sampleAfter(distanceAt(i_Fraction));
    return Normalized(m_Samples[next] - m_Samples[next - 1]);
}

Vec3 Spline::point(int i_Index) const
{
    const int count = static_cast<int>(m_Points.size());
    return m_Points[m_IsClosed ? (i_Index + count) % count : std::clamp(i_Index, 0, count - 1)];
}

Vec3 Spline::curvePoint(int i_Span, float i_Fraction) const
{
    const Vec3 a = point(i_Span - 1), b = point(i_Span), c = point(i_Span + 1), d = point(i_Span + 2);
    const float t = i_Fraction;
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

size_t Spline::sampleAfter(float i_Distance) const
{
    // Leaving both ends out of the search keeps the result from 1 to size - 1, so the sample
    // before it exists too: with distances 0, 1, 3, a lookup at 3 gives 2.
    return std::upper_bound(m_Distances.begin() + 1, m_Distances.end() - 1, i_Distance) - m_Distances.begin();
}

float Spline::distanceAt(float i_Fraction) const
{
    return (m_IsClosed ? Repeat(i_Fraction, 1) : Clamp01(i_Fraction)) * Length();
}

}  // namespace engine
