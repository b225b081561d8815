/*
 * Wraps a plain button that has three child looks, each with a title and a price, in a
 * MultiDisplayButton and checks the effect of every setter on those children. The looks are told
 * apart by name, so the names in the scene have to match.
 */
#include "game/stages/shop/UIButtons.h"

#include "content/kit/Kit.h"
#include "support/FrameworkTest.h"

using namespace engine;
using namespace content;

using UIButtonsTest = FrameworkTest;

TEST_F(UIButtonsTest, DrivesThreeLooksAndKeepsOnlyTheLastClickAction)
{
    sdk::ExtendedButton* button = nullptr;
    Start([&](const GameScene& i_Scene) {
        button = AddBareButton(i_Scene.Screens, "Button", Cell(300, 200));
        for (const char* name : {"Normal", "RV", "Disabled"}) {
            SceneObject* look = AddBox(button, name);
            AddLabel(look, "Title", Whole(), "");
            AddLabel(look, "Price", Whole(), "");
        }
    });
    const auto part = [&](const char* i_Path) { return button->Owner()->FindChild(i_Path); };
    MultiDisplayButton driven(button, e_State::Normal, e_ButtonDisplay::One);

    std::string clicks;
    driven.Setup([&] { clicks += "old"; });
    // A second Setup replaces the first action instead of adding to it.
    driven.Setup([&] { clicks += "new"; });
    button->OnClick();
    EXPECT_EQ(clicks, "new");

    // Display Two writes the title to the RV look, while the price also reaches the Disabled look,
    // so it is already right when that one is shown.
    driven.SetDisplay(e_ButtonDisplay::Two, "MERGE");
    driven.SetPriceText(12345);
    EXPECT_EQ(part("RV/Title")->Get<Text>()->GetText(), "MERGE");
    EXPECT_EQ(part("Disabled/Price")->Get<Text>()->GetText(), "$12345");

    driven.SetState(e_State::Disabled);
    EXPECT_TRUE(part("Disabled")->IsActive());
    EXPECT_FALSE(button->Interactable());
    // Completed shows none of the three looks but leaves the button clickable, unlike Disabled.
    driven.SetState(e_State::Completed);
    EXPECT_FALSE(part("Normal")->IsActive() || part("RV")->IsActive() || part("Disabled")->IsActive());
    EXPECT_TRUE(button->Interactable());
}
