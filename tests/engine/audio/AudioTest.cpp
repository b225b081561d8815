/*
 * Checks playback by what sources report and by what reaches the recorded mix, then examines the
 * sound files themselves. Tests of the mix start the capture first, play something, and have
 * listen run the clock and return the newly recorded part, mostly to compare its peak. Other tests
 * feed whole and damaged WAV data to the reader. The last ones measure levels, ends and pitch of
 * the shipped files without playing them.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Files.h"
#include "engine/base/Serialize.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

#include <complex>
#include <filesystem>
#include <gmock/gmock.h>
#include <numbers>

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class AudioTest : public EngineTest {
protected:
    AudioSource* addSource(const char* i_Clip)
    {
        auto* source = SceneObject::Create("Source")->Add<AudioSource>();
        source->SetClip(AudioClip::Load(i_Clip));
        return source;
    }

    /// One channel of the mix over the coming seconds.
    Waveform listen(float i_Seconds, int i_Channel = 0)
    {
        // The recording grows during Wait, and the samples from the old size onwards are the new
        // ones. Channels are interleaved, so channel 1 reads first + 1, first + 3 and so on;
        // channel 0 is the left.
        const auto& mix = Audio::Get().Recording().Samples;
        const std::size_t first = mix.size();
        Wait(i_Seconds);
        Waveform heard;
        for (std::size_t i = first + i_Channel; i < mix.size(); i += 2)
            heard.Samples.push_back(mix[i]);
        return heard;
    }
};

// At pitch 2 the one-second clip takes 0.5 seconds, so it still plays at 0.45 and has ended at
// 0.55. Neither a time scale of 0 nor muting may hold it up. A looping source has no end, and Play
// on an inactive object does nothing.
TEST_F(AudioTest, WithoutADeviceASourcePlaysForItsClipsLengthInUnscaledTime)
{
    AudioSource* source = addSource("hall/footsteps");
    // An assertion that stops the test, since the times below make sense for this length alone.
    ASSERT_FLOAT_EQ(source->Clip().Length(), 1);
    Time::SetScale(0);
    source->SetPitch(2);
    source->SetMuted(true);
    source->Play();
    Wait(0.45f);
    EXPECT_TRUE(source->IsPlaying());
    Wait(0.1f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLooping(true);
    source->Play();
    Wait(3);
    EXPECT_TRUE(source->IsPlaying());
    source->Owner()->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, MutingAndStoppingReachTheMix)
{
    Audio::Get().StartCapture();
    AudioSource* source = addSource("hall/converter_loop");
    source->SetLooping(true);
    source->Play();
    source->PlayOneShot(AudioClip::Load("music/hall"));
    const auto isHeard = [&] {
        // Throws away the first 0.1 seconds, so that a change has time to reach the mix before the
        // part that is judged.
        Wait(0.1f);
        return listen(0.3f).Peak() > 0.01f;
    };
    EXPECT_TRUE(isHeard());
    source->SetMuted(true);
    EXPECT_FALSE(isHeard());
    source->SetMuted(false);
    EXPECT_TRUE(isHeard());
    // Has to silence the one-shot as well as the loop, since the peak is taken over the whole mix.
    source->Stop();
    EXPECT_FALSE(isHeard());
}

TEST_F(AudioTest, AClipSetOnASourceIsReadAheadAndStillPlaysAtOnce)
{
    Audio::Get().StartCapture();
    // Plays right after the clip is set, when its read may still be under way; sound has to arrive
    // within 0.1 seconds all the same.
    addSource("music/hall")->Play();
    EXPECT_GT(listen(0.1f).Peak(), 0.01f);
    addSource("hall/converter_loop");  // still being read as the run ends
}

TEST_F(AudioTest, ACrowdOfSoundsNeitherClipsNorCutsALoop)
{
    Audio::Get().StartCapture();
    AudioSource* source = addSource("hall/converter_loop");
    source->SetLooping(true);
    source->Play();
    const std::filesystem::path folder = Assets::Folder() + "/sounds";
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
        if (file.path().extension() == ".wav")
            source->PlayOneShot(AudioClip::Load(file.path().lexically_relative(folder).replace_extension().string()));

    // A clipped wave stays at full scale; a limited one at most touches it.
    const Waveform crowd = listen(1);
    // Two equal neighbours at full scale count as clipping. Taking the samples as int keeps abs
    // valid for -32768, which has no positive counterpart in 16 bits.
    const auto isFlatTop = [](int i_A, int i_B) { return i_A == i_B && std::abs(i_A) >= INT16_MAX; };
    // Makes sure that the crowd is loud enough for the next check to mean something.
    EXPECT_GT(crowd.Peak(), 0.5f);
    EXPECT_EQ(std::ranges::adjacent_find(crowd.Samples, isFlatTop), crowd.Samples.end());
    // The loop has to outlast the crowd: one-shots must not take its place for good.
    Wait(1);
    EXPECT_GT(listen(0.5f).Peak(), 0.01f);
}

TEST_F(AudioTest, ABurstOfOneSoundInOneFrameIsHeardOnce)
{
    Audio::Get().StartCapture();
    AudioSource* source = addSource("notes/bell/0");
    source->PlayOneShot(source->Clip());
    // The peak of a single shot is the yardstick. A hundred shots in one frame may exceed it by at
    // most a tenth, where adding them up would come to many times that.
    const float one = listen(1).Peak();

    // The variants of a sound are one family, and those of one frame would add up in step.
    for (int i = 0; i < 100; ++i)
        source->PlayOneShot(AudioClip::Load(i % 2 ? "notes/bell/0" : "notes/bell/1"));
    EXPECT_LT(listen(1).Peak(), 1.1f * one);
}

TEST_F(AudioTest, APlacedSoundComesFromItsSideFadesWithDistanceAndCleansUp)
{
    Audio::Get().StartCapture();
    // Turned by 90 degrees, the listener faces positive x and has positive z on its left. The
    // place (5, 0, 10) is thus on the left, though it would be on the right without the turn, so
    // the test also shows that the listener's rotation counts.
    SceneObject::Create("Ears")->Add<AudioListener>()->Owner()->SetEulerAngles({0, 90, 0});
    const auto peakOf = [&](const Vec3& i_Place, int i_Channel) {
        AudioSource::PlayClipAtPoint(AudioClip::Load("ui/click"), i_Place);
        return listen(0.3f, i_Channel).Peak();
    };
    const Vec3 left{5, 0, 10};
    EXPECT_GT(peakOf(left, 0), 2 * peakOf(left, 1));
    // Ten times farther along the same line, about 112 units away instead of 11.
    EXPECT_LT(peakOf(left * 10.f, 0), 0.001f);
    // Just the listener is left, so the objects made for the placed sounds have removed
    // themselves.
    EXPECT_EQ(Scenes::Root()->ChildCount(), 1);
}

TEST_F(AudioTest, ABadClipNamesItsFileAndFault)
{
    const auto readMissing = [] { FromJson<AudioClip>(Json::Parse(R"({"Click":"ui/none"})", "Config.json")["Click"]); };
    EXPECT_THAT(readMissing, ThrowsMessage<DataError>(HasSubstr("Config.json: Click: sounds/ui/none.wav")));

    // Four samples in two channels make two frames, hence a length of 2 / 8000 seconds.
    const std::string whole = Waveform{2, 8000, {1, -2, 3, -4}}.ToWav();
    EXPECT_THAT(Waveform::FromWav(whole, "a.wav").Samples, testing::ElementsAre(1, -2, 3, -4));
    EXPECT_FLOAT_EQ(Waveform::WavSeconds(whole, "a.wav"), 2.0f / 8000);
    // Three channels, a rate of 0 and no samples are refused, and so is the good file cut off at
    // any byte, from empty to one byte short. WavSeconds must refuse them too, so it cannot rely
    // on an intact header alone.
    std::vector damaged{Waveform{3, 8000, {1, 2, 3}}.ToWav(), Waveform{1, 0, {1}}.ToWav(),
                        Waveform{1, 8000, {}}.ToWav()};
    for (std::size_t size = 0; size < whole.size(); ++size)
        damaged.push_back(whole.substr(0, size));
    for (const std::string& bytes : damaged) {
        EXPECT_THAT([&] { Waveform::FromWav(bytes, "a.wav"); }, ThrowsMessage<DataError>(HasSubstr("a.wav: ")));
        EXPECT_THAT([&] { Waveform::WavSeconds(bytes, "a.wav"); }, ThrowsMessage<DataError>(HasSubstr("a.wav: ")));
    }
}

TEST_F(AudioTest, EveryShippedSoundIsLevelledAndFreeOfClicksAtItsEnds)
{
    for (const auto& file : std::filesystem::recursive_directory_iterator(Assets::Folder() + "/sounds")) {
        if (file.path().extension() != ".wav")
            continue;
        const Waveform sound = Waveform::FromWav(*ReadFile(file.path()), file.path());
        // A peak of 0.71 is about 3 dB below full scale.
        EXPECT_THAT(sound.Peak(), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.71f))) << file;
        // The start must lie within 163 of zero, and the end within 655 of the start, so neither
        // starting, stopping nor looping makes an audible jump. FromWav refuses a file without
        // samples, so front and back exist.
        EXPECT_LT(std::abs(sound.Samples.front()), INT16_MAX / 200) << file;
        EXPECT_LT(std::abs(sound.Samples.front() - sound.Samples.back()), INT16_MAX / 50) << file;
    }
}

/// The power of one frequency in a mono waveform.
double powerAt(const Waveform& i_Sound, double i_Hertz)
{
    // Radians per sample. The sum turns the sound backwards at this rate, so a matching frequency
    // adds up while others cancel out. It is not divided by the length, so results compare only
    // within one waveform.
    const double turn = 2 * std::numbers::pi * i_Hertz / i_Sound.FramesPerSecond;
    std::complex<double> sum;
    for (std::size_t i = 0; i < i_Sound.Samples.size(); ++i)
        sum += static_cast<double>(i_Sound.Samples[i]) * std::polar(1.0, -turn * static_cast<double>(i));
    return std::norm(sum);
}

TEST_F(AudioTest, EachStagesNotesRiseThroughTheSamePentatonicScale)
{
    // C4 D4 E4 G4 A4 C5 D5 E5 G5 A5, in semitones above C4.
    constexpr int c_SCALE[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    const double semitone = std::pow(2.0, 1.0 / 12);
    for (const auto& instrument : std::filesystem::directory_iterator(Assets::Folder() + "/sounds/notes")) {
        for (int degree = 0; degree < std::ssize(c_SCALE); ++degree) {
            const std::string file = instrument.path() / (std::to_string(degree) + ".wav");
            const Waveform note = Waveform::FromWav(*ReadFile(file), file);
            // Counts up from C4 in equal semitones: degree 5 is 12 semitones, which doubles the
            // frequency to about 523.25 Hz.
            const double hertz = 261.6256 * std::pow(semitone, c_SCALE[degree]);
            const double power = powerAt(note, hertz);
            // A note off by a semitone would have its power at one of these neighbours. Ten times
            // the power is a margin of 10 dB.
            EXPECT_GT(power, 10 * powerAt(note, hertz * semitone)) << file;
            EXPECT_GT(power, 10 * powerAt(note, hertz / semitone)) << file;
        }
    }
}

}  // namespace
