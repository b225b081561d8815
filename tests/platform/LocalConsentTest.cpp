/*
 * Asks for consent twice in a row and checks that this opens a single window, which gives one
 * answer and then leaves the scene.
 */
#include "platform/consent/LocalConsent.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace platform;

namespace {

using LocalConsentTest = EngineTest;

TEST_F(LocalConsentTest, OneWindowGivesOneAnswerAndGoes)
{
    LocalConsent consent(Template("Consent", [](SceneObject* i_Root) { i_Root->Add<ConsentWindow>(); }));
    std::vector<bool> answers;
    for (int i = 0; i < 2; ++i)
        consent.Ask([&](bool i_IsGiven) { answers.push_back(i_IsGiven); });
    Frames(2);
    ASSERT_EQ(Scenes::FindAll<ConsentWindow>().size(), 1u);
    EXPECT_TRUE(answers.empty());

    auto* window = Scenes::Find<ConsentWindow>();
    // Both presses fall within one frame, before the window has gone, so the second one must not
    // add an answer or change the first.
    window->Decline();
    window->Accept();
    Frames(1);
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_EQ(Scenes::Root()->ChildCount(), 0);
}

}  // namespace
