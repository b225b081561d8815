/*
 * Checks the log that appends one JSON line per call to a file in the data folder: it has to stay
 * within its size cap, and a path it cannot write to may cost one warning but must not hang the
 * caller.
 */
#include "platform/analytics/CallLog.h"
#include "engine/base/Files.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <sys/stat.h>

using namespace engine;
using platform::CallLog;

namespace {

class CallLogTest : public EngineTest {
protected:
    CallLogTest() { DataFolder::SetPath(m_Folder.Path()); }

    TempFolder m_Folder;
    std::string m_File = m_Folder.Path() + "/analytics/Service.jsonl";
};

TEST_F(CallLogTest, StaysUnderItsCapByDroppingTheOldestWholeLines)
{
    CallLog log("Service");
    for (int i = 0; i < 300; ++i)
        log.Write("event", Json::Object({{"padding", std::string(10'000, 'x')}, {"number", i}}));

    const std::string lines = *ReadFile(m_File);
    EXPECT_LE(std::ssize(lines), CallLog::c_MAX_BYTES);
    // The first line left must still parse, so nothing was cut in mid-record. A number of at least
    // 191 means that at most 109 of the 300 records remain.
    EXPECT_GT(Json::Parse(lines.substr(0, lines.find('\n')))["number"].AsInt(), 190);
    EXPECT_TRUE(lines.ends_with("\"number\":299}\n"));
}

TEST_F(CallLogTest, AFileThatCannotBeWrittenIsReportedOnceAndNeverBlocks)
{
    Log::SetEnabled(false);
    WriteFile(m_Folder.Path() + "/analytics/Folder.jsonl/inside", "");
    // By default, opening a pipe for writing blocks until it has a reader, so a log that opened
    // this one plainly would hang here.
    mkfifo(m_File.c_str(), S_IRWXU);
    for (const char* name : {"Folder", "Service"}) {
        CallLog log(name);
        log.Write("first");
        log.Write("second");
    }
    EXPECT_EQ(Log::Count(eLogLevel::Warning), 2);
}

}  // namespace
