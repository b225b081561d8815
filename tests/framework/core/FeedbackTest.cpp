#include "engine/scene/Services.h"
#include "framework/core/Managers.h"
#include "framework/core/sound/HapticManager.h"
#include "framework/core/sound/SoundManager.h"
#include "framework/core/utils/Utils.h"
#include "game/hall/config/GameConfig.h"
#include "platform/device/LocalDevice.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace sdk;
using testing::ElementsAre;

namespace {

using FeedbackTest = FrameworkTest;

TEST_F(FeedbackTest, AStoredMuteHoldsFromTheStartUntilItIsToggled)
{
    // Must be stored before Start, as the test is about the mute being in force from the first
    // sound.
    Prefs::SetInt("IsSFXMuted", 1);
    Start();
    SoundManager& sound = *m_Scene.Sound;
    sound.PlayCollectCash();
    EXPECT_FALSE(sound.SFXSource->IsPlaying());
    EXPECT_TRUE(sound.SFXGameAudioSource->IsMuted() && sound.SFXUIAudioSource->IsMuted());
    EXPECT_TRUE(sound.MusicSource->IsPlaying() && !sound.MusicSource->IsMuted());

    sound.ToggleSFXMute();
    sound.PlayCollectCash();
    EXPECT_TRUE(sound.SFXSource->IsPlaying());
    EXPECT_FALSE(sound.SFXGameAudioSource->IsMuted());
}

TEST_F(FeedbackTest, OnlyTheLastCustomClipOfAFramePlaysAndThenNoneForAPeriod)
{
    GameConfig::Instance()->GamePlay.Misc.DisableSoundPeriod = 0.5f;
    Start();
    // Asks for all pitches within one frame, lets 0.3 seconds pass and returns the pitch of the
    // source. A refused clip leaves the earlier pitch in place, which is how silence shows.
    const auto heardOf = [&](std::initializer_list<float> i_Pitches) {
        for (const float pitch : i_Pitches)
            m_Scene.Sound->PlayCustomClip(AudioClip::Load("ui/click"), pitch);
        Wait(0.3f);
        return m_Scene.Sound->SFXGameAudioSource->Pitch();
    };
    EXPECT_EQ(heardOf({1.1f, 1.2f, 1.3f}), 1.3f);
    // At 0.3 seconds the period of 0.5 still runs, so 1.4 is refused. At 0.6 it is over and 1.5
    // plays, which also shows that a refused clip does not extend the period.
    EXPECT_EQ(heardOf({1.4f}), 1.3f);
    EXPECT_EQ(heardOf({1.5f}), 1.5f);
}

TEST_F(FeedbackTest, UnmutingAfterAdsRestoresWhatTheyMutedAndNothingThatThePlayerDid)
{
    Start();
    SoundManager& sound = *m_Scene.Sound;
    Utils::MuteAllAudioSources();
    sound.PlayUIClickSound();
    // Muting a second time must not take the sources that are already silent for ones the player
    // muted, or unmuting would leave them silent.
    Utils::MuteAllAudioSources();
    EXPECT_TRUE(sound.MusicSource->IsMuted() && sound.SFXUIAudioSource->IsMuted());
    Utils::UnMuteAllAudioSources();
    EXPECT_FALSE(sound.MusicSource->IsMuted() || sound.SFXUIAudioSource->IsMuted());

    // From here the mute is the player's own. It has to survive unmuting both with and without a
    // mute before it.
    sound.SetMusicMute(true);
    Utils::UnMuteAllAudioSources();
    Utils::MuteAllAudioSources();
    Utils::UnMuteAllAudioSources();
    EXPECT_TRUE(sound.MusicSource->IsMuted());
}

TEST_F(FeedbackTest, HapticsFollowTheSwitch)
{
    using enum platform::eHaptic;
    Start();
    HapticManager* haptics = Managers::Instance()->HapticManager;
    haptics->Haptic(Taptics::HapticTypes::HeavyImpact);
    haptics->Haptic(Taptics::HapticTypes{7});
    // Changed after the start and without telling the manager, so the preference must be looked up
    // at the time of each request.
    Prefs::SetInt("IsVibrationOn", 0);
    haptics->Haptic(Selection);
    // The cast to a reference throws if another implementation is registered, so the test fails
    // rather than reading the wrong object.
    EXPECT_THAT(dynamic_cast<platform::LocalHaptics&>(Services::Get<platform::Haptics>()).Requests(),
                ElementsAre(HeavyImpact, Success));
}

TEST_F(FeedbackTest, AStorePageOpensOnlyForAnIdentifier)
{
    Start();
    // The first argument is empty, so nothing opens even though the second is filled in.
    Utils::OpenUrlStore("", "123");
    Utils::OpenUrlStore("velvet.comet", "");
    EXPECT_THAT(dynamic_cast<platform::LocalAddressOpener&>(Services::Get<platform::AddressOpener>()).Requests(),
                ElementsAre("market://details?id=velvet.comet"));
}

}  // namespace
