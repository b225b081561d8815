#include "game/hall/customers/Customer.h"
#include "game/hall/customers/CustomerManager.h"
#include "support/Scenario.h"

#include <map>

using namespace engine;

namespace {

using LongPacing = Scenario;

/// Metres: less than a place in a queue.
constexpr float c_STEP = 0.3f;

/// The times of the marks of one play, by what they mark: "unlock", "tutorial", "ad", "enter 3", "stage 3", and
/// "buy 3" for each purchase inside stage 3.
std::map<std::string, std::vector<double>> marksOf(const Json& i_Play)
{
    std::map<std::string, std::vector<double>> marks;
    std::string stage;
    for (const Json& mark : i_Play["marks"].Items()) {
        std::string what = mark["what"].AsText();
        if (what.starts_with("enter "))
            stage = what.substr(6);
        if (what.ends_with(" Button"))
            what = "buy " + stage;
        else if (what.starts_with("unlock "))
            what = "unlock";
        marks[what].push_back(mark["at"].AsDouble());
    }
    return marks;
}

/// The times between one mark and the next, in order.
std::vector<double> gapsOf(std::vector<double> i_Times)
{
    std::ranges::sort(i_Times);
    std::vector<double> gaps;
    for (std::size_t i = 1; i < i_Times.size(); ++i)
        gaps.push_back(i_Times[i] - i_Times[i - 1]);
    return gaps;
}

double longestGap(const std::vector<double>& i_Times)
{
    return std::ranges::max(gapsOf(i_Times));
}

std::vector<const Customer*> queueing()
{
    std::vector<const Customer*> waiting;
    for (const Customer* customer : CustomerManager::Instance()->Customers())
        if (const eCustomerState state = customer->State(); state == eCustomerState::WaitInCounterQueue ||
                                                            state == eCustomerState::WaitInMachineQueue ||
                                                            state == eCustomerState::WaitInFoodQueue)
            waiting.push_back(customer);
    return waiting;
}

// A thrifty player, who never pays, watches no video and spends no ticket, from a fresh folder to the last stage.
TEST_F(LongPacing, TheWholeGameKeepsItsPaceAndFillsTheHall)
{
    auto marks = marksOf(Do("play all"));
    std::vector<double>& unlocks = marks["unlock"];
    ASSERT_EQ(unlocks.size(), 14u);
    EXPECT_LE(unlocks.front(), 15);
    EXPECT_LE(marks["tutorial"].at(0), 120);
    unlocks.insert(unlocks.begin(), 0);
    EXPECT_LE(longestGap(unlocks), 5 * 60);
    EXPECT_GE(unlocks.back(), 25 * 60);
    EXPECT_LE(unlocks.back(), 45 * 60);

    for (int id = 0; id < 6; ++id) {
        const std::string stage = std::to_string(id);
        const double entry = marks["enter " + stage].at(0), completion = marks["stage " + stage].at(0);
        EXPECT_GE(completion - entry, 4 * 60) << "stage " << stage;
        EXPECT_LE(completion - entry, 12 * 60) << "stage " << stage;
        std::vector<double> purchases = marks["buy " + stage];
        purchases.insert(purchases.end(), {entry, completion});
        EXPECT_LE(longestGap(purchases), 60) << "stage " << stage;
    }

    const std::vector<double>& ads = marks["ad"];
    ASSERT_GE(ads.size(), 2u);
    EXPECT_GE(ads.front(), 4 * 60);
    EXPECT_GE(std::ranges::min(gapsOf(ads)), 3 * 60);

    // The full hall holds a crowd whose queues move while the player serves.
    if (Fails("walk Counter/Pad"))
        Do("play hall\nwalk Counter/Pad");
    // How many stand in a queue at one moment swings with the crowd's comings and goings: 3 to 11 over seeds.
    Do("wait 60");
    for (int tries = 0; tries < 6 && queueing().size() < 5; ++tries)
        Do("wait 10");
    const auto waiting = queueing();
    ASSERT_GE(waiting.size(), 5u);
    const auto whereIs = [](const Customer* i_Customer) {
        return std::pair(i_Customer->State(), i_Customer->Owner()->Position());
    };
    std::map<const Customer*, std::pair<eCustomerState, Vec3>> before;
    for (const Customer* customer : waiting)
        before[customer] = whereIs(customer);
    const Json stats = Do("wait 90\nstats");
    EXPECT_GE(stats["customers"].AsInt(), 20);
    EXPECT_LE(stats["customers"].AsInt(), 30);
    EXPECT_EQ(stats["stuck"].AsInt(), 0);
    const auto isStill = [&](const Customer* i_Customer) {
        const auto [state, place] = whereIs(i_Customer);
        return state == before[i_Customer].first && glm::distance(place, before[i_Customer].second) < c_STEP;
    };
    EXPECT_EQ(std::ranges::count_if(waiting, isStill), 0);
}

}  // namespace
