/*
 * Turns WAV bytes into 16-bit samples and back. Both ways of reading go through readWav, which
 * finds the RIFF chunk, then the format and data chunks inside it, and throws if one is unfit. It
 * answers with a view into the caller's bytes, which must outlive that view; FromWav copies from
 * it, while WavSeconds only measures it. ToWav nests the same chunks, each with the size of its
 * finished body.
 */
#include "engine/audio/Waveform.h"

#include "engine/base/Errors.h"

#include <bit>
#include <cstring>
#include <optional>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV numbers are copied as they are");

constexpr std::size_t c_TAG_SIZE = 4;
constexpr std::size_t c_CHUNK_HEADER_SIZE = c_TAG_SIZE + sizeof(std::uint32_t);
constexpr std::uint16_t c_PCM = 1;
constexpr std::uint16_t c_BITS_PER_SAMPLE = 16;
constexpr std::uint32_t c_MAX_FRAMES_PER_SECOND = 192'000;
constexpr float c_FULL_SCALE = 32'768;

// Copied byte for byte from and to the file, so the order and widths of the fields must stay: 16
// bytes without padding.
struct Format {
    std::uint16_t Encoding;
    std::uint16_t Channels;
    std::uint32_t FramesPerSecond;
    std::uint32_t BytesPerSecond;
    std::uint16_t BytesPerFrame;
    std::uint16_t BitsPerSample;
};

template <class T>
T fromBytes(std::string_view i_Bytes)
{
    // Copied rather than cast, since the bytes may not be aligned for T. The caller makes sure
    // that there are at least sizeof(T) of them.
    T value;
    std::memcpy(&value, i_Bytes.data(), sizeof value);
    return value;
}

template <class T>
std::string toBytes(const T* i_Values, std::size_t i_Count = 1)
{
    return {reinterpret_cast<const char*>(i_Values), i_Count * sizeof(T)};
}

/// The body of the first chunk with the tag; nothing when there is none or it is cut short.
std::optional<std::string_view> findChunk(std::string_view i_Chunks, std::string_view i_Tag)
{
    while (i_Chunks.size() >= c_CHUNK_HEADER_SIZE) {
        const std::size_t size = fromBytes<std::uint32_t>(i_Chunks.substr(c_TAG_SIZE));
        const std::string_view rest = i_Chunks.substr(c_CHUNK_HEADER_SIZE);
        if (size > rest.size())
            break;
        if (i_Chunks.starts_with(i_Tag))
            return rest.substr(0, size);
        // Chunks are padded to an even size: after a body of 5 bytes, 6 are skipped. The min is
        // for a last chunk without its pad byte, where substr would throw.
        i_Chunks = rest.substr(std::min(size + size % 2, rest.size()));
    }
    return std::nullopt;
}

// Adds no pad byte, so the body must have an even size. Those of ToWav do: they consist of 4-byte
// tags and sizes, 16 bytes of format and 2-byte samples.
std::string chunk(const std::string& i_Tag, const std::string& i_Body)
{
    const auto size = static_cast<std::uint32_t>(i_Body.size());
    return i_Tag + toBytes(&size) + i_Body;
}

bool isPlayable(const Format& i_Format)
{
    return i_Format.Encoding == c_PCM && i_Format.BitsPerSample == c_BITS_PER_SAMPLE &&
           (i_Format.Channels == 1 || i_Format.Channels == 2) && i_Format.FramesPerSecond > 0 &&
           i_Format.FramesPerSecond <= c_MAX_FRAMES_PER_SECOND;
}

/// The format and the whole frames of a WAV file.
std::pair<Format, std::string_view> readWav(std::string_view i_Bytes, const std::string& i_File)
{
    const auto riff = findChunk(i_Bytes, "RIFF");
    if (!riff || !riff->starts_with("WAVE"))
        throw DataError(i_File + ": is not a whole WAV file");

    const auto header = findChunk(riff->substr(c_TAG_SIZE), "fmt ");
    if (!header || header->size() < sizeof(Format) || !isPlayable(fromBytes<Format>(*header)))
        throw DataError(i_File + ": is not mono or stereo 16-bit PCM");

    const auto format = fromBytes<Format>(*header);
    const auto data = findChunk(riff->substr(c_TAG_SIZE), "data");
    const std::size_t frameSize = format.Channels * sizeof(std::int16_t);
    // Drops a partial frame at the end: 10 bytes of stereo hold 2 frames of 4 bytes, so 8 are
    // kept. A missing data chunk counts as 0 frames, and the throw then comes before data is
    // dereferenced.
    const std::size_t frames = data ? data->size() / frameSize : 0;
    if (frames == 0)
        throw DataError(i_File + ": holds no samples");
    return {format, data->substr(0, frames * frameSize)};
}

}  // namespace

float Waveform::Seconds() const
{
    return static_cast<float>(Samples.size()) / static_cast<float>(Channels * FramesPerSecond);
}

float Waveform::Peak() const
{
    int peak = 0;
    // As an int, the absolute value of -32768 fits; it gives a peak of exactly 1, and 32767 one
    // just under.
    for (const int sample : Samples)
        peak = std::max(peak, std::abs(sample));
    return static_cast<float>(peak) / c_FULL_SCALE;
}

Waveform Waveform::FromWav(std::string_view i_Bytes, const std::string& i_File)
{
    const auto [format, data] = readWav(i_Bytes, i_File);
    Waveform waveform{format.Channels, static_cast<int>(format.FramesPerSecond), {}};
    waveform.Samples.resize(data.size() / sizeof(std::int16_t));
    std::memcpy(waveform.Samples.data(), data.data(), waveform.Samples.size() * sizeof(std::int16_t));
    return waveform;
}

float Waveform::WavSeconds(std::string_view i_Bytes, const std::string& i_File)
{
    const auto [format, data] = readWav(i_Bytes, i_File);
    return static_cast<float>(data.size() / sizeof(std::int16_t)) /
           static_cast<float>(format.Channels * format.FramesPerSecond);
}

std::string Waveform::ToWav() const
{
    const auto rate = static_cast<std::uint32_t>(FramesPerSecond);
    const auto channels = static_cast<std::uint16_t>(Channels);
    const auto frameSize = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
    // Stereo at 48,000 frames per second has frames of 4 bytes, which makes 192,000 bytes per
    // second.
    const Format format{c_PCM, channels, rate, rate * frameSize, frameSize, c_BITS_PER_SAMPLE};
    return chunk("RIFF",
                 "WAVE" + chunk("fmt ", toBytes(&format)) + chunk("data", toBytes(Samples.data(), Samples.size())));
}

}  // namespace engine
