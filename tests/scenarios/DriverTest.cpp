/*
 * Checks the script driver itself: preferences keep their type and last value through a restart,
 * and a faulty line fails without stopping the lines after it.
 */
#include "support/Scenario.h"

using DriverTest = Scenario;

TEST_F(DriverTest, PreferencesSetBeforeTheStartSurviveARestart)
{
    Do("set Whole 3\n set Real 0.1\n set Text \"a b\"\n wait 0.1\n set Whole 4\n restart");
    EXPECT_EQ(Stored("Whole").Dump(), "4");
    EXPECT_EQ(Stored("Real").Dump(), "0.1");
    EXPECT_EQ(Stored("Text").Dump(), "\"a b\"");
    EXPECT_TRUE(Stored("Absent").IsNull());
}

TEST_F(DriverTest, ABadCommandFailsAndTheNextOneRuns)
{
    for (const char* line : {"dance", "wait", "wait soon", "find Nobody", "touch sideways 1 1", "set Key {"})
        EXPECT_TRUE(Fails(line)) << line;
    // Exactly 2 seconds also shows that the failed waits did not move the clock.
    EXPECT_EQ(Do("wait 2\n stats")["seconds"].AsDouble(), 2);
}
