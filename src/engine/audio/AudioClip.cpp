/*
 * Hands out clips that share one constant record per name, so two clips are equal when their
 * pointers are. Load reads the WAV file to check it and measure its length, and later calls for
 * that name answer from the cache. Samples goes back to the file.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Waveform.h"
#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/PerRun.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

PerRun<std::map<std::string, AudioClip, std::less<>>> s_Loaded;

}  // namespace

struct AudioClip::Data {
    std::string Name;
    std::string File;
    float Seconds;
};

AudioClip AudioClip::Load(std::string_view i_Name)
{
    if (const auto loaded = s_Loaded->find(i_Name); loaded != s_Loaded->end())
        return loaded->second;

    const std::string name(i_Name);
    const std::string file = "sounds/" + name + ".wav";
    AudioClip clip;
    // Throws before the cache is touched, so a name that failed is read again at the next Load.
    clip.m_Data = std::make_shared<Data>(Data{name, file, Waveform::WavSeconds(Assets::Read(file), file)});
    return (*s_Loaded)[name] = clip;
}

std::string_view AudioClip::Name() const
{
    return m_Data ? m_Data->Name : std::string_view();
}

std::string_view AudioClip::Family() const
{
    const std::string_view name = Name();
    // Without a slash, npos + 1 wraps to 0 and last is the whole name. For "hall/cash/1" slash is
    // 9 and last is "1", which leaves "hall/cash". "hall/cash/" stays whole: all_of alone would
    // accept its empty last part.
    const std::size_t slash = name.rfind('/');
    const std::string_view last = name.substr(slash + 1);
    const bool isVariant = slash != std::string_view::npos && !last.empty() &&
                           std::ranges::all_of(last, [](char i_C) { return i_C >= '0' && i_C <= '9'; });
    return isVariant ? name.substr(0, slash) : name;
}

float AudioClip::Length() const
{
    return m_Data ? m_Data->Seconds : 0;
}

Waveform AudioClip::Samples() const
{
    Require(m_Data != nullptr, "an empty clip has no samples: test it first");
    return Waveform::FromWav(Assets::Read(m_Data->File), m_Data->File);
}

void AudioClip::ReadFrom(const Json& i_Json)
{
    const std::string name = i_Json.IsNull() ? "" : i_Json.AsText();
    try {
        *this = name.empty() ? AudioClip() : Load(name);
    } catch (const DataError& error) {
        i_Json.Fail(error.what());
    }
}

Json AudioClip::ToJson() const
{
    return Name();
}

}  // namespace engine
