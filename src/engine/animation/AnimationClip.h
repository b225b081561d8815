#pragma once

#include "engine/animation/Channel.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

/// A pose holds these offsets from rest for each node in turn: a move, a turn in degrees and a growth, three floats
/// each.
enum class eOffset { Move = 0, Turn = 3, Growth = 6 };
inline constexpr size_t c_FLOATS_PER_NODE = 9;

/// The name's index in the list, to which it is added if it is new.
size_t InternName(std::string_view i_Name, std::vector<std::string>& io_Names);

/// Offsets from the rest pose over time; docs/animation.md gives the format.
class AnimationClip {
public:
    /// Adds the names of the nodes that it moves to the list, whose order is that of a pose. Throws DataError.
    AnimationClip(const Json& i_Json, std::vector<std::string>& io_Nodes);

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }
    bool Loops() const { return m_Loops; }
    /// Nothing changes after that many lengths.
    bool IsOverAt(double i_Progress) const { return m_Tracks.empty() || (!m_Loops && i_Progress >= 1); }
    /// Whether it writes that float of a pose.
    bool Writes(size_t i_Slot) const;

    /// The progress is in lengths.
    void Sample(double i_Progress, std::span<float> o_Pose) const;

private:
    struct Track {
        uint32_t Slot;
        float Rest;  ///< The value that stands for no offset.
        Channel Curve;
    };

    void readNodes(const Json& i_Json, std::vector<std::string>& io_Nodes);
    void readChannel(const Json& i_Json, size_t i_Node, float i_Lag);

    std::string m_Name;
    std::vector<Track> m_Tracks;
    std::vector<Channel::Key> m_Keys;
    float m_Length = 1;
    bool m_Loops = true;
};

}  // namespace engine
