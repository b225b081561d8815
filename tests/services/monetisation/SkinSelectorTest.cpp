/*
 * Checks which of five skins under a player is active, first from the saved preference and then
 * after a selection event, which also saves the new choice.
 */
#include "services/monetisation/skins/SkinSelector.h"
#include "engine/animation/Animator.h"
#include "services/monetisation/skins/PurchaseSkinButtonHandler.h"
#include "support/FrameworkTest.h"

using namespace engine;

namespace {

using SkinSelectorTest = FrameworkTest;

TEST_F(SkinSelectorTest, WearsTheChosenSkinAndTheDefaultForAnImpossibleOne)
{
    // Has to be saved before Start, as the selector reads it on waking. The skins below have IDs 0
    // to 4, so 9 matches none and the default, 3, is worn.
    Prefs::SetInt("ActivePlayerSkin", 9);
    SkinSelector* selector = nullptr;
    Start([&](const content::GameScene& i_Scene) {
        selector = i_Scene.Root->AddChild("Player")->Add<SkinSelector>();
        for (int id = 0; id < 5; ++id) {
            SceneObject* skin = selector->Owner()->AddChild("Skin");
            skin->Add<Skin>()->m_ID = id;
            skin->Add<Animator>();
        }
    });
    EXPECT_EQ(selector->ActiveSkin()->ID(), 3);

    PurchaseSkinButtonHandler::OnSkinSelected(1);
    EXPECT_EQ(selector->ActiveAnimator()->Owner(), selector->Owner()->Child(1));
    EXPECT_EQ(selector->Owner()->GetAllInChildren<Skin>(eSearch::ActiveOnly).size(), 1u);
    EXPECT_EQ(Prefs::GetInt("ActivePlayerSkin"), 1);
}

}  // namespace
