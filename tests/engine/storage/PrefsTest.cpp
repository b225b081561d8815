/*
 * Checks that stored values survive ordinary ends, killed processes, damaged files, failed writes
 * and other users of the same file. A run starts a Runtime on the test's folder, opens Prefs and
 * closes everything again, so the next run sees just what reached the disk. Cases that must not
 * profit from an orderly end run in a child process that dies by SIGKILL. The parent then reads
 * the values back.
 */
#include "engine/storage/Prefs.h"
#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/PrefsFile.h"
#include "support/TempFolder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace engine;

namespace {

class PrefsTest : public testing::Test {
protected:
    // Leaving the scope ends the runtime, which also saves what the body has set. No test has to
    // call Save for that.
    void run(const std::function<void(Runtime&)>& i_Body) const
    {
        Runtime runtime({.DataFolder = m_Folder.Path()});
        Prefs::Open();
        i_Body(runtime);
    }

    // Reads the value in a new run, with -1 for a missing key.
    int stored(const char* i_Key) const
    {
        int value = 0;
        run([&](Runtime&) { value = Prefs::GetInt(i_Key, -1); });
        return value;
    }

    /// Runs the body in a process of its own, which is killed when the body returns.
    void runAndKill(const std::function<void(Runtime&)>& i_Body) const
    {
        const auto killAfter = [&](Runtime& io_Runtime) {
            i_Body(io_Runtime);
            // Kills before the runtime's destructor can save anything. A child that ends in
            // another way, such as by _exit, fails the expectation. The body works on the child's
            // memory, so what it changes in captured variables never reaches the parent.
            raise(SIGKILL);
        };
        EXPECT_EXIT(run(killAfter), testing::KilledBySignal(SIGKILL), "");
    }

    // Declared before m_File, whose initial value needs the folder's path.
    TempFolder m_Folder;
    std::string m_File = m_Folder.Path() + "/prefs.db";
};

}  // namespace

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossRuns)
{
    run([](Runtime&) {
        Prefs::SetInt("Whole", 1);
        Prefs::SetFloat("Real", 2);
        // The quote in the key would break an SQL statement that had the key pasted into it.
        Prefs::SetString("It's", "3");
        Prefs::SetInt("Deleted", 4);
    });
    run([](Runtime&) { Prefs::Delete("Deleted"); });
    run([](Runtime&) {
        EXPECT_EQ(Prefs::All(), PrefMap({{"Whole", 1}, {"Real", 2.f}, {"It's", "3"}}));
        // A float is not converted, even a whole one: asking for an integer gives the default.
        EXPECT_EQ(Prefs::GetInt("Real", 9), 9);
    });
}

TEST_F(PrefsTest, AKilledProcessLeavesOnlyWholeFrames)
{
    // The counters carry on from round to round, and the rounds grow from 10 to 120 frames so that
    // the kill meets the writing at different points.
    for (int round = 1; round <= 12; ++round) {
        runAndKill([round](Runtime& io_Runtime) {
            for (int frame = 0; frame < round * 10; ++frame) {
                Prefs::SetInt("Paid", Prefs::GetInt("Paid") + 1);
                Prefs::Save();
                // Gives a save that did not wait for the frame's end the time to store Paid
                // without its Bought.
                usleep(200);
                Prefs::SetInt("Bought", Prefs::GetInt("Bought") + 1);
                io_Runtime.Frame(0);
            }
        });
        EXPECT_EQ(stored("Paid"), stored("Bought"));
    }
}

TEST_F(PrefsTest, APauseAndAWaitedSaveReachTheDiskAtOnce)
{
    runAndKill([](Runtime& io_Runtime) {
        Prefs::SetInt("Paused", 1);
        io_Runtime.SetPaused(true);
    });
    runAndKill([](Runtime& io_Runtime) {
        // The value is set after the request but before the frame ends, and must still be part of
        // the save. The callback kills the process, so the value has to be on disk by then. If the
        // frame ends without the callback, _exit makes the expectation fail.
        Prefs::SaveThen([] { raise(SIGKILL); });
        Prefs::SetInt("Granted", 2);
        io_Runtime.Frame(0);
        _exit(0);
    });
    EXPECT_EQ(stored("Paused"), 1);
    EXPECT_EQ(stored("Granted"), 2);
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheCopyTakesItsPlace)
{
    run([](Runtime&) { Prefs::SetInt("Cash", 5); });
    ASSERT_EQ(stored("Cash"), 5);
    const std::string sound = *ReadFile(m_File);
    // An empty file, the first half, and a file of full length with 64 bytes overwritten. The last
    // one needs a sound file longer than 4096 bytes, or replace throws.
    const std::pair<std::string, const char*> cases[] = {{"", ".damaged"},
                                                         {sound.substr(0, sound.size() / 2), ".damaged2"},
                                                         {std::string(sound).replace(4096, 64, 64, 'x'), ".damaged3"}};
    for (const auto& [damaged, aside] : cases) {
        WriteFile(m_File, damaged);
        // The first reading puts the copy in place, the second shows that the repair lasts. A
        // second repair would also use up the next case's name, since the names count up.
        EXPECT_EQ(stored("Cash"), 5);
        EXPECT_EQ(stored("Cash"), 5);
        EXPECT_EQ(ReadFile(m_File + aside), damaged);
    }
}

TEST_F(PrefsTest, WithTheCopyDamagedTooBothAreKeptAndTheStoreStartsEmpty)
{
    run([](Runtime&) { Prefs::SetInt("Cash", 5); });
    ASSERT_EQ(stored("Cash"), 5);
    WriteFile(m_File, "damaged");
    WriteFile(m_File + ".copy", "damaged copy");

    // Starting empty must not stop the store from working: the next value is saved as usual.
    EXPECT_EQ(stored("Cash"), -1);
    run([](Runtime&) { Prefs::SetInt("Cash", 6); });
    EXPECT_EQ(stored("Cash"), 6);
    EXPECT_EQ(ReadFile(m_File + ".damaged"), "damaged");
    EXPECT_EQ(ReadFile(m_File + ".copy.damaged"), "damaged copy");
}

TEST_F(PrefsTest, AFailedWriteIsRetriedAndNotReportedAsSaved)
{
    runAndKill([](Runtime& io_Runtime) {
        const auto limitFileSize = [](rlim_t i_Bytes) {
            // Lowers just the soft limit, so that the process may raise it again later.
            const rlimit limit{i_Bytes, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
        };
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the store can handle. Limit and signal are changed in the child and do not touch
        // other tests.
        signal(SIGXFSZ, SIG_IGN);
        limitFileSize(0);
        bool isSaved = false;
        Prefs::SetInt("Cash", 5);
        Prefs::SaveThen([&] { isSaved = true; });
        io_Runtime.Frame(0);
        if (isSaved)
            _exit(0);
        // With the limit lifted, further frames must bring the retry, and the loop ends once the
        // callback reports it.
        for (limitFileSize(RLIM_INFINITY); !isSaved; usleep(1000))
            io_Runtime.Frame(0);
    });
    EXPECT_EQ(stored("Cash"), 5);
}

TEST_F(PrefsTest, ASaveThatAnotherProgramHoldsIsRefusedAndNotSetAside)
{
    run([](Runtime&) { Prefs::SetInt("Cash", 5); });
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_File.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        // The other connection's lock makes the file unreadable for now, which must not be
        // mistaken for damage. Closing that connection rolls its transaction back and frees the
        // file.
        Runtime runtime({.DataFolder = m_Folder.Path()});
        EXPECT_THROW(Prefs::Open(), StartError);
    }
    sqlite3_close(other);
    EXPECT_FALSE(std::filesystem::exists(m_File + ".damaged"));
    EXPECT_EQ(stored("Cash"), 5);
}

TEST_F(PrefsTest, ASecondGameOnTheSameFolderIsRefused)
{
    run([&](Runtime&) { EXPECT_THROW(PrefsFile{m_Folder.Path()}, StartError); });
}
