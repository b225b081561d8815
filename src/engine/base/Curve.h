#pragma once

#include "engine/base/Color.h"

#include <vector>

namespace engine {

class Json;

/// A smooth function through keys, constant beyond its ends; 0 without keys.
/// In JSON a list of [time, value] or [time, value, inSlope, outSlope].
class Curve {
public:
    /// A slope that is left out follows the neighbours without overshooting them, so two bare keys give a line.
    struct Key {
        float Time = 0;
        float Value = 0;
        std::optional<float> InSlope;
        std::optional<float> OutSlope;
    };

    Curve() = default;
    /// The keys stand in order of time.
    Curve(std::vector<Key> i_Keys);
    Curve(std::initializer_list<Key> i_Keys) : Curve(std::vector(i_Keys)) {}
    static Curve Linear(float i_From = 0, float i_To = 1) { return {Key{0, i_From}, Key{1, i_To}}; }

    float Evaluate(float i_Time) const;
    const std::vector<Key>& Keys() const { return m_Keys; }

    void ReadFrom(const Json& i_Json);
    Json ToJson() const;

private:
    float naturalSlope(size_t i_Index) const;

    std::vector<Key> m_Keys;
};

/// Colours blended linearly along 0 to 1; white without keys.
/// In JSON a list of [time, colour], or of colours that are evenly spread.
class Gradient {
public:
    struct Key {
        float Time = 0;
        Color Value;
    };

    Gradient() = default;
    /// The keys stand in order of time.
    Gradient(std::vector<Key> i_Keys) : m_Keys(std::move(i_Keys)) {}
    Gradient(std::initializer_list<Key> i_Keys) : m_Keys(i_Keys) {}
    static Gradient Between(Color i_From, Color i_To) { return {Key{0, i_From}, Key{1, i_To}}; }

    Color Evaluate(float i_Time) const;
    const std::vector<Key>& Keys() const { return m_Keys; }

    void ReadFrom(const Json& i_Json);
    Json ToJson() const;

private:
    std::vector<Key> m_Keys;
};

}  // namespace engine
