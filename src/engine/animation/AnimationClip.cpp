/*
 * Reads a clip from JSON into tracks, each a curve for one float of a pose, and sums them at a
 * given progress. Node names are interned in the caller's list, so clips read with the same list
 * agree on where a node's floats lie. The keys of all the curves share one vector, which has to be
 * passed along whenever a curve is sampled.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/base/Json.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace engine {
namespace {

constexpr std::string_view k_Axes = "xyz";

std::string_view withoutIndent(std::string_view i_Text)
{
    // For empty or all-blank text the search gives npos, which the minimum turns into the size.
    // The result is then empty, where substr would otherwise throw.
    return i_Text.substr(std::min(i_Text.find_first_not_of(' '), i_Text.size()));
}

Json evenTurn(const Json& i_Degrees)
{
    // A spin of 360 becomes keys of 0 at the start and 360 at the end.
    return Json::Object({{"keys", Json::Object({{"0", 0}, {"1", i_Degrees.AsFloat()}})}, {"ease", "linear"}});
}

}  // namespace

size_t InternName(std::string_view i_Name, std::vector<std::string>& io_Names)
{
    const size_t index = std::ranges::find(io_Names, i_Name) - io_Names.begin();
    // A name that is not found yields the old size, which is just the index it gets when appended.
    if (index == io_Names.size())
        io_Names.emplace_back(i_Name);
    return index;
}

AnimationClip::AnimationClip(const Json& i_Json, std::vector<std::string>& io_Nodes) : m_Name(i_Json.Key())
{
    i_Json.AllowOnly({"length", "loop", "nodes"});
    if (const Json* length = i_Json.Find("length"))
        m_Length = length->AsFloat();
    i_Json.Expect(m_Length > 0, "length", "must be above 0");
    if (const Json* loop = i_Json.Find("loop"))
        m_Loops = loop->AsBool();
    if (const Json* nodes = i_Json.Find("nodes"))
        for (const Json& group : nodes->Members())
            readNodes(group, io_Nodes);
}

bool AnimationClip::Writes(size_t i_Slot) const
{
    return std::ranges::find(m_Tracks, i_Slot, &Track::Slot) != m_Tracks.end();
}

void AnimationClip::Sample(double i_Progress, std::span<float> o_Pose) const
{
    // Progress 2.25 gives 0.25 in a looping clip and 1 in another. The whole part is dropped in
    // double, so a long-running loop keeps its fine steps.
    const auto phase = static_cast<float>(m_Loops ? i_Progress - std::floor(i_Progress) : std::min(i_Progress, 1.0));
    std::ranges::fill(o_Pose, 0.f);
    // Adds, so tracks that write the same float combine. A scale of 1.2 has a rest of 1 and gives
    // a growth of 0.2. The pose must reach the highest slot in use.
    for (const Track& track : m_Tracks)
        o_Pose[track.Slot] += track.Curve.Sample(phase, m_Keys) - track.Rest;
}

void AnimationClip::readNodes(const Json& i_Json, std::vector<std::string>& io_Nodes)
{
    const Json* stagger = i_Json.Find("stagger");
    float lag = 0;
    // With a stagger of 0.1, the key "a, b, c" gives lags of 0, 0.1 and 0.2.
    for (const auto name : std::views::split(i_Json.Key(), ',')) {
        const size_t node = InternName(withoutIndent({name.begin(), name.end()}), io_Nodes);
        for (const Json& channel : i_Json.Members())
            if (&channel != stagger)
                readChannel(channel, node, lag);
        lag += stagger ? stagger->AsFloat() : 0;
    }
}

void AnimationClip::readChannel(const Json& i_Json, size_t i_Node, float i_Lag)
{
    const size_t trackCount = m_Tracks.size();
    for (size_t axis = 0; axis < k_Axes.size(); ++axis) {
        const auto is = [&](const std::string& i_Kind) { return i_Json.Key() == i_Kind + '.' + k_Axes[axis]; };
        const auto add = [&](eOffset i_Offset, const Json& i_Keys) {
            // For node 2, a turn about y is 2 * 9 + 3 + 1 = 22.
            const size_t slot = i_Node * c_FLOATS_PER_NODE + static_cast<size_t>(i_Offset) + axis;
            m_Tracks.push_back({static_cast<uint32_t>(slot), i_Offset == eOffset::Growth ? 1.f : 0.f,
                                Channel(i_Keys, m_Loops, i_Lag, m_Keys)});
        };
        // A plain "scale" matches on each pass and makes three tracks, while a name with an axis
        // makes one.
        if (is("move"))
            add(eOffset::Move, i_Json);
        else if (is("rotate"))
            add(eOffset::Turn, i_Json);
        else if (is("spin"))
            add(eOffset::Turn, evenTurn(i_Json));
        else if (is("scale") || i_Json.Key() == "scale")
            add(eOffset::Growth, i_Json);
    }
    // No new track means that the key matched nothing, so a misspelt channel is reported.
    if (m_Tracks.size() == trackCount)
        i_Json.Fail("must be scale, or move, rotate, spin or scale with .x, .y or .z");
}

}  // namespace engine
