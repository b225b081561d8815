#include "engine/scene/Scenes.h"
#include "framework/presentation/collectables/CollectableEarnMessage.h"
#include "framework/presentation/collectables/CollectableManager.h"
#include "support/Scenario.h"

using namespace engine;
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

TEST_F(CollectablesScenario, AnEarnMessageThatWouldCoverAnotherShowsNoCard)
{
    Do("set IsFirstLaunch 0\nset TutorialStep 4\nstart\nplay hall");
    const auto show = [](float i_X) {
        CollectableManager::Instance()->ShowEarnMessage(Cash, 5, eCollectableEarnMessageAnimType::Default, {i_X, 1, 5});
    };
    const auto cardsShown = [] {
        std::map<float, bool> shown;
        for (const auto& message : Scenes::FindAll<CollectableEarnMessage>())
            shown[std::round(message->Owner()->Position().x * 10) / 10] =
                message->Owner()->FindDescendant("Card")->IsActiveSelf();
        return shown;
    };
    show(0);
    Do("wait 0.05");
    show(0.1f);
    show(4);
    Do("wait 0.05");
    EXPECT_EQ(cardsShown(), (std::map<float, bool>{{0.f, true}, {0.1f, false}, {4.f, true}}));

    Do("wait 2");
    show(0.1f);
    Do("wait 0.05");
    EXPECT_EQ(cardsShown(), (std::map<float, bool>{{0.1f, true}})) << "a spot is free again once its message is gone";
}

}  // namespace
