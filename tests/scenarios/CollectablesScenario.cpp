#include "framework/presentation/collectables/CollectableManager.h"
#include "support/Scenario.h"

using namespace sdk;
using enum eCollectableType;

namespace {

class CollectablesScenario : public Scenario {};

TEST_F(CollectablesScenario, QuittingInMidFlightLosesNothing)
{
    Do("set Cash 0\nset Coin1 0\nstart");
    for (const eCollectableType type : {Cash, Coin1})  // The second one's counter is hidden in the hall.
        CollectableManager::Instance()->SendCollectables(type, 500, eCollectableSendAnimType::Default, {200, 300, 0},
                                                         true);
    Do("wait 0.15\nrestart");
    EXPECT_EQ(Stored("Cash").AsInt(), 500);
    EXPECT_EQ(Stored("Coin1").AsInt(), 500);
}

}  // namespace
