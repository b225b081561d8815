#pragma once

#include <vector>

namespace engine {

class Json;

/// One number over a clip.
class Channel {
public:
    /// Reads keys in any of their forms. The lag is in lengths of the clip. Throws DataError.
    Channel(const Json& i_Json, bool i_Loops, float i_Lag);

    /// The phase runs from 0 to 1.
    float Sample(float i_Phase) const;

private:
    enum class eBlend { Smooth, Linear, Step };

    struct Key {
        float Time;
        float Value;
        float Slope = 0;
    };

    void readOptions(const Json& i_Json);
    void readKeys(const Json& i_Json);
    void fitSlopes();

    std::vector<Key> m_Keys;
    eBlend m_Blend = eBlend::Smooth;
    float m_Cycles = 1;
    float m_Delay = 0;
    bool m_Loops;
};

}  // namespace engine
