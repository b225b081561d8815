/*
 * Exercises buttons and toggles through the same pointer calls a real press would cause. The
 * fixture builds one fading button with an icon and a label, and callbacks append a character to a
 * shared string, so a single comparison checks both which callbacks ran and in what order. The
 * tests cover wiring, the press animation, the greyed look, the delayed fade and the toggle's
 * reports.
 */
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/presentation/buttons/ExtendedButtonModuleBehaviour.h"
#include "framework/presentation/buttons/ExtendedButton_FadeAnim.h"
#include "framework/presentation/buttons/ImageToggle.h"
#include "framework/presentation/buttons/ToggleButton.h"
#include "support/FrameworkTest.h"

using namespace engine;
using namespace sdk;

namespace {

class ButtonsTest : public FrameworkTest {
protected:
    ButtonsTest()
    {
        Start();
        Build([this](SceneObject* i_Root) {
            m_Button = i_Root->Add<ExtendedButton_FadeAnim>();
            // Half of full brightness makes the greyed colours easy to predict: each channel is
            // halved.
            m_Button->m_Colors.DisabledColor = {0.5f, 0.5f, 0.5f};
            m_Button->MaterialOverride = m_Material;
            m_Button->m_OriginalImage = i_Root->Add<Image>();
            m_Button->m_Images = {i_Root->AddChild("Icon")->Add<Image>()};
            m_Label = i_Root->AddChild("Label")->Add<Text>();
            // The label is not in the button's own image list. It follows the button's state
            // through this component instead.
            m_Label->Owner()->Add<ExtendedButtonModuleBehaviour>();
        });
    }

    static void Click(Control* i_Control)
    {
        // A full click is down, up and click in that order. None of the calls checks whether the
        // button accepts input, as that is the button's own task.
        i_Control->OnPointerDown({});
        i_Control->OnPointerUp({});
        i_Control->OnPointerClick({});
    }

    const MaterialPtr m_Material = Material::Flat();
    ExtendedButton_FadeAnim* m_Button = nullptr;
    Text* m_Label = nullptr;
    std::string m_Heard;
};

TEST_F(ButtonsTest, WiringHoldsUntilTheButtonIsDisabled)
{
    const auto setUp = [&](char i_Name) {
        m_Button->Setup([=, this] { m_Heard += i_Name; }, {}, {}, {}, {}, {},
                        [this](bool i_IsOn, eButtonInteractivityChangeReason) { m_Heard += i_IsOn ? '+' : '-'; });
    };
    setUp('a');
    // A second setup is ignored while the first still holds, so the click gives "a". Switching the
    // object off drops the wiring, so the next click gives no letter until "c" is set up.
    setUp('b');
    Click(m_Button);
    m_Button->Owner()->SetActive(false);
    m_Button->Owner()->SetActive(true);
    Click(m_Button);
    setUp('c');
    Click(m_Button);
    m_Button->SetInteractable(false);
    // Repeating the same state is not reported again, hence a single minus.
    m_Button->SetInteractable(false);
    EXPECT_EQ(m_Heard, "a+c-");
}

TEST_F(ButtonsTest, OnlyAnInteractableButtonPunches)
{
    m_Button->onDown.Add([this] { m_Heard += 'd'; });
    for (const bool isInteractable : {true, false}) {
        m_Button->SetInteractable(isInteractable);
        m_Button->OnPointerDown({});
        Frames(3);
        // The down event is raised in both rounds, but the scale moves only while the button is
        // interactable. Releasing it restores the scale at once, without another frame.
        EXPECT_EQ(m_Button->Owner()->LocalScale() != c_ONE, isInteractable);
        m_Button->OnPointerUp({});
        EXPECT_EQ(m_Button->Owner()->LocalScale(), c_ONE);
    }
    EXPECT_EQ(m_Heard, "dd");
}

TEST_F(ButtonsTest, GreyingIsUndoneExactlyAndTouchesNoOtherButton)
{
    Image* icon = m_Button->m_Images[0];
    icon->SetColor({0.8f, 0, 0});
    m_Button->SetInteractable(false);
    // Greying twice must not halve twice: 0.8 becomes 0.4, not 0.2.
    m_Button->SetInteractable(false);
    EXPECT_EQ(icon->GetColor(), (Color{0.4f, 0, 0}));
    EXPECT_EQ(m_Label->GetColor().g, 0.5f);
    EXPECT_EQ(m_Button->m_OriginalImage->SharedMaterial()->GetFloat(Graphic::k_Desaturate), 1);
    // The shared material stays untouched because the button greys a copy of it. Otherwise each
    // button with this material would turn grey.
    EXPECT_EQ(m_Material->GetFloat(Graphic::k_Desaturate), 0);

    // A colour set while the button is grey is lost, since the colour saved before greying is put
    // back.
    icon->SetColor(c_BLACK);
    m_Button->SetInteractable(true);
    EXPECT_EQ(icon->GetColor(), (Color{0.8f, 0, 0}));
    EXPECT_EQ(m_Label->GetColor(), c_WHITE);
}

TEST_F(ButtonsTest, AFadingButtonWaitsAndAResetEndsTheWait)
{
    // The fade waits 1 second and then runs for 0.5 seconds.
    const TweenData fade{1, 0.5f, eEase::Linear};
    m_Button->Setup(fade);
    Wait(0.5f);
    // Resetting shows the button fully at once and cancels the wait, so the button does not become
    // interactable later on.
    m_Button->ResetState();
    EXPECT_EQ(m_Button->m_CanvasGroup->Alpha(), 1);
    Wait(1);
    EXPECT_FALSE(m_Button->Interactable());

    m_Button->Setup(fade);
    Wait(0.9f);
    EXPECT_FALSE(m_Button->Interactable());
    EXPECT_EQ(m_Button->m_CanvasGroup->Alpha(), 0);
    // At 1.25 seconds the fade is half done, 0.25 of 0.5 seconds, and the button already accepts
    // clicks: it does so when the wait ends, not when the fade does.
    Wait(0.35f);
    EXPECT_TRUE(m_Button->Interactable());
    EXPECT_NEAR(m_Button->m_CanvasGroup->Alpha(), 0.5f, 0.05f);
}

TEST_F(ButtonsTest, AToggleReportsClicksAndEnablesButNotItsFirstState)
{
    SceneObject* root = Build([](SceneObject* i_Root) {
        // The test fills in none of the toggle's own fields, so the toggle has to find its button
        // among the children.
        i_Root->Add<ToggleButton2>();
        i_Root->AddChild("Title")->Add<Text>();
        i_Root->AddChild("Button")->Add<ExtendedButton>();
        auto* images = i_Root->Add<ImageToggle>();
        images->OnImage = i_Root->AddChild("On")->Add<Image>();
        images->OffImage = i_Root->AddChild("Off")->Add<Image>();
    });
    auto* toggle = root->Get<ToggleButton2>();
    toggle->Set("MUSIC", true, [this](bool i_IsOn) { m_Heard += i_IsOn ? '+' : '-'; });
    Click(toggle->m_Button);
    root->SetActive(false);
    root->SetActive(true);
    Click(toggle->m_Button);
    // The first minus comes from the click, the second from switching the object back on, which
    // reports the current state again. The plus is the second click. The initial state set above
    // is not reported.
    EXPECT_EQ(m_Heard, "--+");
    EXPECT_TRUE(root->FindChild("On")->IsActive());
    EXPECT_FALSE(root->FindChild("Off")->IsActive());
}

}  // namespace
