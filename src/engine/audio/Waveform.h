#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Sound as 16-bit samples, the channels of each frame side by side.
struct Waveform {
    int Channels = 1;
    int FramesPerSecond = 1;
    std::vector<std::int16_t> Samples;

    float Seconds() const;
    /// The loudest sample, from 0 to 1.
    float Peak() const;

    /// Reads a mono or stereo 16-bit WAV file. Throws a DataError that names i_File and the fault.
    static Waveform FromWav(std::string_view i_Bytes, const std::string& i_File);
    /// The length of a WAV file, checked as FromWav checks it, without copying its samples.
    static float WavSeconds(std::string_view i_Bytes, const std::string& i_File);
    std::string ToWav() const;
};

}  // namespace engine
