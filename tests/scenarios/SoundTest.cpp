/*
 * Plays the game through scripted commands while its sound is captured, and judges the mix by its
 * loudest sample: loud enough, clipped or silent. SetUp stores the same progress for each test and
 * switches the capture on, which PeakOver depends on. PeakOver lets the game run for a while and
 * looks only at the samples added meanwhile, so a test can compare the sound before and after a
 * mute.
 */
#include "engine/audio/Audio.h"
#include "game/stages/LevelManager.h"
#include "game/stages/fever/FeverController.h"
#include "support/Scenario.h"

#include <algorithm>
#include <gmock/gmock.h>

using namespace engine;

namespace {

class SoundMix : public Scenario {
protected:
    void SetUp() override
    {
        Do("set IsFirstLaunch 0\nset UnlockedAmount 14\nset TutorialStep 4\nset Coin2 1000000000\nsound capture");
    }

    /// The loudest sample of the mix over the coming seconds, from 0 to 1; 1 if the mix clipped.
    float PeakOver(double i_Seconds)
    {
        // Held by reference, because the wait lengthens this same recording. The span is made
        // after the wait, as growth may move the samples.
        const auto& mix = Audio::Get().Recording().Samples;
        const std::size_t first = mix.size();
        Do("wait " + std::to_string(i_Seconds));
        const auto heard = std::span(mix).subspan(first);
        // Two equal neighbours at full scale make a flat top. Taken as ints, -32768 has the
        // absolute value 32768, which 16 bits could not hold.
        const auto isFlatTop = [](int i_A, int i_B) { return i_A == i_B && std::abs(i_A) >= INT16_MAX; };
        if (std::ranges::adjacent_find(heard, isFlatTop) != heard.end())
            return 1;
        // The projection compares by magnitude but the signed sample comes back, so abs is needed
        // again: -16384 gives about 0.5. At least one sample must have come in, as an empty range
        // has no maximum.
        const auto loudest = std::ranges::max(heard, {}, [](std::int16_t i_Sample) { return std::abs(i_Sample); });
        return static_cast<float>(std::abs(loudest)) / INT16_MAX;
    }

    void FillStageOneAndStartAFever()
    {
        Do("play enter 1");
        for (int line = 0; line < 30; ++line)
            Do("tap Line Button\nwait 0.4");
        for (int tap = 0; tap < 60; ++tap)
            Do("touch down 200 500\ntouch up 200 500\nwait 0.05");
        Do("wait 1");
        ASSERT_TRUE(LevelManager::Instance()->CurrentLevel()->GetInChildren<FeverController>()->IsFeverMode());
    }
};

// The output only dithers in silence, by a step or two.
constexpr float c_SILENCE = 3.f / INT16_MAX;

TEST_F(SoundMix, ACrowdedHallAndAStageInFeverAreLoudWithoutClippingAndSilentWhenMuted)
{
    Do("play hall\nwalk Counter/Pad\nwait 90");
    EXPECT_GT(Do("stats")["customers"].AsInt(), 15);
    EXPECT_THAT(PeakOver(30), testing::AllOf(testing::Gt(0.2f), testing::Lt(1.f)));
    FillStageOneAndStartAFever();
    EXPECT_THAT(PeakOver(10), testing::AllOf(testing::Gt(0.2f), testing::Lt(1.f)));

    // The toggles flip, so this mutes only because both kinds of sound were on until now.
    Do("play hall\ntap SettingsButton\nwait 1\ntap Music/Toggle Button\ntap Effects/Toggle Button\ntap CloseButton\n"
       "wait 1");
    EXPECT_LT(PeakOver(20), c_SILENCE);
    FillStageOneAndStartAFever();
    EXPECT_LT(PeakOver(10), c_SILENCE);
}

TEST_F(SoundMix, TheConverterFallsSilentWhenEffectsAreSwitchedOffWhileItWorks)
{
    // With the music off first, whatever is heard comes from the effects.
    Do("play hall\ntap SettingsButton\nwait 1\ntap Music/Toggle Button\ntap CloseButton\nwait 1\nset Coupon 30000\n"
       "walk Converter/Pad\nwait 1");
    EXPECT_GT(PeakOver(1), 0.05f);
    Do("tap SettingsButton\nwait 0.5\ntap Effects/Toggle Button\nwait 0.5");
    EXPECT_LT(PeakOver(2), c_SILENCE);
    EXPECT_GT(Do("get Coupon")["value"].AsInt(), 0) << "the conversion should still be going on";
}

TEST_F(SoundMix, FootstepsFallSilentWhenEffectsAreSwitchedOffWithASecondFingerWhileWalking)
{
    Do("play hall\ntap SettingsButton\nwait 1\ntap Music/Toggle Button\ntap CloseButton\nwait 1\n"
       "touch down 270 300\ntouch move 270 250");
    EXPECT_GT(PeakOver(1), 0.05f) << "the footsteps should be heard";
    // The trailing 1 names the second finger. The first one stays down, so the walk goes on
    // through both taps.
    const auto tapWithSecondFinger = [&](const std::string& i_Name) {
        const Json found = Do("find " + i_Name);
        const auto& at = found["screen"].Items();
        const std::string place = std::to_string(at[0].AsFloat()) + " " + std::to_string(at[1].AsFloat());
        Do("touch down " + place + " 1\ntouch up " + place + " 1\nwait 0.5");
    };
    tapWithSecondFinger("SettingsButton");
    tapWithSecondFinger("Effects/Toggle Button");
    ASSERT_EQ(Stored("IsSFXMuted").AsInt(), 1);
    EXPECT_LT(PeakOver(2), c_SILENCE);
}

}  // namespace
