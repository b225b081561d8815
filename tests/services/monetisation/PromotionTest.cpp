/*
 * Covers three ways of promoting: the rating prompt, the cross promotion window and the downloaded
 * video ad. The first two are driven by raising the game's level events directly and clicking
 * buttons in code. The video tests run a real transfer from a local server, so they mix simulated
 * frames with real waiting and judge by the file left in the data folder.
 */
#include "content/monetisation/CrossPromotion.h"
#include "engine/base/Format.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Button.h"
#include "framework/core/config/GameSettings.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/storage/StorageManager.h"
#include "platform/device/LocalDevice.h"
#include "services/monetisation/cross_promo/CrossPromoVid.h"
#include "services/monetisation/cross_promo/VideoAdPlayer.h"
#include "services/monetisation/rate_us/RateUsPopUp.h"
#include "support/FrameworkTest.h"
#include "support/OneAnswerServer.h"

using namespace engine;
using namespace sdk;

namespace {

class RateUsTest : public FrameworkTest {
protected:
    RateUsTest()
    {
        // Must be in place before Start, so that the prompt wakes with these levels.
        GameSettings::Instance()->RateUs.RateUsLevels = {6, 15, 25};
        Start();
        RateUsPopUp::OnRateUsEvent.Add([this](const std::string& i_Reason, const std::string& i_Answer, int i_Stars) {
            m_Answers += Format("{0} {1} {2};", i_Reason, i_Answer, i_Stars);
        });
    }

    static RateUsPopUp& Prompt() { return *Scenes::Find<RateUsPopUp>(); }
    // Tells whether the prompt is open after the level, so an earlier prompt has to be answered
    // first or it would still count as open.
    static bool AsksAfter(int i_Level)
    {
        StorageManager::Instance()->SetCurrentLevel(i_Level);
        GameManager::OnLevelCompleted();
        return Prompt().CanvasRoot->IsActive();
    }
    static void Click(const char* i_Name) { Prompt().Owner()->FindDescendant(i_Name)->Get<Button>()->OnClick(); }
    static size_t OpenedPages()
    {
        return dynamic_cast<platform::LocalAddressOpener&>(Services::Get<platform::AddressOpener>()).Requests().size();
    }

    std::string m_Answers;
};

TEST_F(RateUsTest, EachLevelAsksOnceUntilTheAnswerIsFinal)
{
    EXPECT_FALSE(AsksAfter(5));
    // Level 6 is due, but not in this mode. The refusal must not use the level up, as the next
    // line shows.
    EXPECT_FALSE(Prompt().TryShowRateUsOnSpecificLevel(6, ePopupMode::LevelLoad));
    EXPECT_TRUE(AsksAfter(6));
    Click("Later Button");
    // "Later" settles this level only; "No" after level 15 also silences level 25.
    EXPECT_FALSE(AsksAfter(6));
    EXPECT_TRUE(AsksAfter(15));
    Click("No Button");
    EXPECT_FALSE(AsksAfter(25));
    EXPECT_EQ(m_Answers, "level_6 Later 0;level_15 No 0;");
    // Each level stands between underscores of its own, so 6 can't be found inside a number such
    // as 16.
    EXPECT_EQ(Prefs::GetString("RateUsLevelsBlackList"), "_6__15_");
}

TEST_F(RateUsTest, OnlyAFullRatingOpensTheStoresPage)
{
    AsksAfter(6);
    // The last star clicked counts, so this answers with 2 stars and opens no page.
    for (const char* button : {"Star 4", "Star 2", "Yes Button"})
        Click(button);
    EXPECT_EQ(OpenedPages(), 0u);
    Click("Star 5");
    Click("Yes Button");
    EXPECT_EQ(OpenedPages(), 1u);
    EXPECT_EQ(m_Answers, "level_6 Yes 2;level_6 Yes 5;");
}

using PromotionTest = FrameworkTest;

TEST_F(PromotionTest, AClosedWindowReturnsAfterThreeWins)
{
    Prefs::SetInt("GameLaunchCount", 1);
    Start([](const content::GameScene& i_Scene) { content::AddCrossPromotion(i_Scene.Root); });
    auto* window = Scenes::Find<CrossPromoVid>();
    GameManager::OnLevelStarted();
    EXPECT_FALSE(window->IsLive());
    GameManager::OnLevelLoaded();
    EXPECT_TRUE(window->IsLive());

    window->m_CloseBtn->OnClick();
    for (int wins = 1; wins <= 3; ++wins) {
        GameManager::OnLevelCompleted();
        GameManager::OnLevelLoaded();
        // The count starts at the close: the window stays away after the first and second win and
        // returns with the load after the third.
        EXPECT_EQ(window->IsLive(), wins == 3);
    }
}

class VideoAdTest : public FrameworkTest {
protected:
    std::string Path() const { return m_Folder.Path() + "/VideoAd.mp4"; }

    // Sleeps 5 ms a frame because the transfer needs real time, which simulated frames don't
    // provide. It gives up after 2000 rounds, at least 10 seconds, without failing; the caller's
    // expectations decide.
    void RunUntil(const std::function<bool()>& i_IsDone)
    {
        for (int i = 0; i < 2000 && !i_IsDone(); ++i, usleep(5000))
            Frames(1);
    }

    SceneObject* Fetch(const std::string& i_Url)
    {
        SceneObject* root = Build([&](SceneObject* i_Root) {
            i_Root->AddChild("Picture")->SetActive(false);
            i_Root->Add<VideoPlayer>();
            i_Root->Add<VideoAdPlayer>()->VideoAdUrlBase64 = i_Url;
        });
        // Lets the download routine begin, since a count of zero before that would pass for a
        // finished one.
        Frames(1);
        RunUntil([] { return Scheduler::Get().RoutineCount() == 0; });
        return root;
    }

    SceneObject* Serve(const std::string& i_Body, const std::string& i_Status = "200 OK")
    {
        // The temporary server lives until the whole return expression is done, and so throughout
        // the fetch.
        return Fetch(OneAnswerServer("HTTP/1.0 " + i_Status + "\r\n\r\n" + i_Body).Url);
    }
};

TEST_F(VideoAdTest, FetchesAndPlaysAVideo)
{
    const std::string text = m_Folder.Path() + "/video.txt";
    // The tool's output contains line breaks, so decoding has to cope with them.
    ASSERT_EQ(std::system(fmt::format("base64 '{}' > '{}'", Assets::PathOf("video/sample.mp4"), text).c_str()), 0);
    SceneObject* player = Serve(*ReadFile(text));
    RunUntil([&] { return player->Get<VideoPlayer>()->IsPlaying(); });
    EXPECT_TRUE(player->Child(0)->IsActive());
    EXPECT_TRUE(ReadFile(Path()) == Assets::Read("video/sample.mp4"));
}

TEST_F(VideoAdTest, BadAnswersPlayNothingAndLeaveTheEarlierFileWhole)
{
    const int errors = Log::Count(eLogLevel::Error);
    // Valid Base64 for the bytes 0, 1, 2, which are no video: the file is written, but playing it
    // fails and the picture stays hidden.
    SceneObject* player = Serve("AAEC");
    RunUntil([&] { return Log::Count(eLogLevel::Error) > errors; });
    EXPECT_FALSE(player->Child(0)->IsActive());

    // In turn: nothing, an incomplete group, a foreign character, too much padding, and data after
    // the padding.
    for (const char* body : {"", "QUJ", "QU*D", "Q===", "QQ==QUJD"})
        Serve(body);
    Serve("QUJD", "404 Not Found");
    WriteFile(m_Folder.Path() + "/local.txt", "QUJD");
    Fetch("file://" + m_Folder.Path() + "/local.txt");
    // The length is given because the first byte is zero and would otherwise end the string.
    EXPECT_EQ(ReadFile(Path()), std::string("\0\1\2", 3));
}

}  // namespace
