/*
 * Builds a controller from JSON and keeps it for later requests by the same name. Clips are read
 * first, with those of included files, and collect the list of nodes as they go. The default state
 * and the transitions follow, since they name clips that are turned into indices. Parameters get
 * their indices in the order in which transitions mention them.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/PerRun.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

constexpr int c_DEEPEST_INCLUDE = 8;

PerRun<std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>> s_Loaded;

Json loadFile(std::string_view i_Name)
{
    return Assets::LoadJson("animations/" + std::string(i_Name) + ".json");
}

}  // namespace

// The controller is built before the map is changed, so a file that throws leaves no entry and is
// read again on the next call.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view i_Name)
{
    auto loaded = s_Loaded->find(i_Name);
    if (loaded == s_Loaded->end())
        loaded = s_Loaded->emplace(i_Name, std::make_shared<AnimatorController>(loadFile(i_Name))).first;
    return loaded->second;
}

AnimatorController::AnimatorController(const Json& i_Json)
{
    std::vector<std::string> nodes;
    readClips(i_Json, nodes, 0);
    i_Json.Expect(!m_Clips.empty(), "clips", "must hold a clip");
    // Waits for all clips, because any of them may animate a node that another one named first.
    for (size_t i = 0; i < nodes.size(); ++i)
        m_Nodes.push_back(
            {nodes[i], isAnimated(i, eOffset::Move), isAnimated(i, eOffset::Turn), isAnimated(i, eOffset::Growth)});

    if (const Json* state = i_Json.Find("default"))
        m_DefaultState = stateOf(*state);
    if (const Json* transitions = i_Json.Find("transitions"))
        for (const Json& transition : transitions->Items())
            m_Transitions.push_back(readTransition(transition));
}

void AnimatorController::readClips(const Json& i_Json, std::vector<std::string>& io_Nodes, int i_Depth)
{
    // An included file may hold a default and transitions, but only its clips and its own includes
    // are read.
    i_Json.AllowOnly({"clips", "default", "transitions", "include"});
    // The first clip of a name wins. A file's own clips come before its includes, so they override
    // included ones, and an earlier include overrides a later one.
    if (const Json* clips = i_Json.Find("clips"))
        for (const Json& clip : clips->Members())
            if (std::ranges::find(m_Clips, clip.Key(), &AnimationClip::Name) == m_Clips.end())
                m_Clips.emplace_back(clip, io_Nodes);

    if (const Json* includes = i_Json.Find("include")) {
        // The top file has depth 0, so a chain of eight includes passes and a ninth fails, even if
        // it leads in no circle.
        i_Json.Expect(i_Depth < c_DEEPEST_INCLUDE, "include", "must not lead in a circle");
        for (const Json& name : includes->Items())
            readClips(loadFile(name.AsText()), io_Nodes, i_Depth + 1);
    }
}

Transition AnimatorController::readTransition(const Json& i_Json)
{
    i_Json.AllowOnly({"from", "to", "on", "if", "exit", "fade"});
    Transition transition;
    transition.To = stateOf(i_Json["to"]);
    if (const Json* from = i_Json.Find("from"))
        transition.From = stateOf(*from);
    if (const Json* trigger = i_Json.Find("on"))
        transition.Trigger = parameterOf(trigger->AsText());
    // Bools become 1 or 0, the same values that Animator::SetBool stores.
    if (const Json* conditions = i_Json.Find("if"))
        for (const Json& value : conditions->Members())
            transition.Conditions.push_back(
                {parameterOf(value.Key()), value.IsBool() ? value.AsBool() : value.AsInt()});
    if (const Json* exit = i_Json.Find("exit"))
        transition.ExitProgress = exit->AsFloat();
    if (const Json* fade = i_Json.Find("fade"))
        transition.FadeSeconds = fade->AsFloat();
    i_Json.Expect(transition.FadeSeconds >= 0, "fade", "must not be below 0");
    return transition;
}

int AnimatorController::stateOf(const Json& i_Name) const
{
    const auto clip = std::ranges::find(m_Clips, i_Name.AsText(), &AnimationClip::Name);
    if (clip == m_Clips.end())
        i_Name.Fail("must name a clip");
    return static_cast<int>(clip - m_Clips.begin());
}

int AnimatorController::parameterOf(const std::string& i_Name)
{
    return static_cast<int>(InternName(i_Name, m_Parameters));
}

bool AnimatorController::isAnimated(size_t i_Node, eOffset i_Offset) const
{
    // The first of three floats. One written axis marks the whole group, so a clip that moves a
    // node along y alone has its x and z set as well.
    const size_t x = i_Node * c_FLOATS_PER_NODE + static_cast<size_t>(i_Offset);
    return std::ranges::any_of(m_Clips, [&](const AnimationClip& i_Clip) {
        return i_Clip.Writes(x) || i_Clip.Writes(x + 1) || i_Clip.Writes(x + 2);
    });
}

}  // namespace engine
