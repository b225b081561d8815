#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Json;

/// One number over a clip. A clip keeps the keys of all its channels in one list, which is read in each frame.
class Channel {
public:
    struct Key {
        float Time;
        float Value;
        float Slope = 0;
    };

    /// Reads keys in any of their forms onto the end of the list. The lag is in lengths of the clip. Throws DataError.
    Channel(const Json& i_Json, bool i_Loops, float i_Lag, std::vector<Key>& io_Keys);

    /// The phase runs from 0 to 1; the keys are the list that it was read onto.
    float Sample(float i_Phase, std::span<const Key> i_Keys) const;

private:
    enum class eBlend : uint8_t { Smooth, Linear, Step };

    void readOptions(const Json& i_Json);
    void readKeys(const Json& i_Json, std::vector<Key>& io_Keys) const;
    static void fitSlopes(std::span<Key> io_Keys, bool i_Loops);

    uint32_t m_First = 0;
    uint32_t m_Count = 0;
    float m_Cycles = 1;
    float m_Delay = 0;
    eBlend m_Blend = eBlend::Smooth;
    bool m_Loops;
};

}  // namespace engine
