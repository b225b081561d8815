#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Json;
struct Waveform;

/// A sound, cheap to copy. An empty clip is false, and playing it does nothing. In JSON it is its name, or "" or null.
class AudioClip {
public:
    AudioClip() = default;
    /// "ui/click" is assets/sounds/ui/click.wav. Checked once in a run; throws DataError if it is missing or malformed.
    static AudioClip Load(std::string_view i_Name);

    explicit operator bool() const { return m_Data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string_view Name() const;
    /// The name without a variant's number: "hall/cash/1" is one of "hall/cash".
    std::string_view Family() const;
    /// Seconds at a pitch of 1.
    float Length() const;
    /// Read from the file at each call: only the mixer keeps them. The clip must not be empty.
    Waveform Samples() const;

    void ReadFrom(const Json& i_Json);
    Json ToJson() const;

private:
    struct Data;

    std::shared_ptr<const Data> m_Data;
};

}  // namespace engine
