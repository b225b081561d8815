/*
 * Checks a VideoPlayer by what it shows and logs: a sample clip is judged by the brightness of
 * single pixels in its output, broken files by the number of errors they cause. Playback follows
 * the game's time while decoding has a thread of its own, so the tests move the clip on with Wait
 * and then poll until the expected picture has arrived.
 */
#include "engine/media/VideoPlayer.h"
#include "engine/base/Files.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <thread>

using namespace engine;

namespace {

class VideoPlayerTest : public EngineTest {
protected:
    /// Gives the decoding thread real time, while the game's time stands still.
    bool eventually(const std::function<bool()>& i_Holds)
    {
        // Each try sleeps for at least a millisecond, so a condition that never holds fails after
        // some ten seconds instead of hanging the run.
        for (int tries = 0; tries < 10'000 && !i_Holds(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            m_Runtime.Frame(0);
        }
        return i_Holds();
    }

    /// The sample's comet starts at the right edge, and is at the left one after half of its three seconds.
    bool showsCometAt(float i_Across) const
    {
        const Bitmap& picture = m_Player->Output()->Pixels();
        return picture.At(static_cast<int>(i_Across * picture.Width), picture.Height / 2).R > 240;
    }

    VideoPlayer* m_Player = SceneObject::Create("Video")->Add<VideoPlayer>();
};

TEST_F(VideoPlayerTest, PlaysToItsEndAndThenAgain)
{
    m_Player->SetClip("sample");
    m_Player->Prepare();
    ASSERT_TRUE(eventually([&] { return m_Player->IsPrepared(); }));
    EXPECT_EQ(m_Player->Output()->Width(), 480);
    EXPECT_TRUE(showsCometAt(0.86f));

    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_FALSE(m_Player->IsPlaying());
        m_Player->Play();
        EXPECT_TRUE(eventually([&] { return showsCometAt(0.86f); }));
        // 1.51 seconds is just past half of the clip, and 1.6 more make 3.11, past its end at 3.
        // The next pass therefore starts by finding the player stopped.
        Wait(1.51f);
        EXPECT_TRUE(eventually([&] { return showsCometAt(0.14f); }));
        EXPECT_TRUE(m_Player->IsPlaying());
        Wait(1.6f);
    }
    EXPECT_TRUE(m_Player->IsPrepared());
}

TEST_F(VideoPlayerTest, WhatIsNotAWholeMp4FileIsReportedAndNotPlayed)
{
    Log::SetEnabled(false);
    const TempFolder folder;
    const std::string sample = Assets::Read("video/sample.mp4");
    WriteFile(folder.Path() + "/whole.mp4", sample);
    WriteFile(folder.Path() + "/cut.mp4", sample.substr(0, 500));
    // The playlist names a whole clip that lies beside it, so it can only fail for being a
    // playlist, not for what it lists.
    WriteFile(folder.Path() + "/playlist.mp4", "ffconcat version 1.0\nfile whole.mp4\n");

    int errors = 0;
    for (const char* name : {"/cut.mp4", "/playlist.mp4", "/missing.mp4"}) {
        m_Player->SetUrl("file://" + folder.Path() + name);
        m_Player->Play();
        // The log's count is never reset between the files, so the third name has to bring it to
        // exactly 3.
        ++errors;
        EXPECT_TRUE(eventually([&] { return Log::Count(eLogLevel::Error) == errors; })) << name;
        EXPECT_FALSE(m_Player->IsPrepared());
    }
}

}  // namespace
