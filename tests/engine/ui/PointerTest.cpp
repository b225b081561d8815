/*
 * Sends touches through the input queue and checks which control receives them and what it hears.
 * Probes write down their events as words, and the tests compare these with the expected sequence
 * or ask PointerRouter directly what lies at a point. The fixture's button lies at the same place
 * in each test, so later widgets may cover it.
 */
#include "UiTest.h"
#include "driver/Touching.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

using namespace engine;
using enum eTouchPhase;

namespace {

// The overrides record and do not call the base class, so a click that is still heard does not
// depend on the base handlers for down and up.
class Probe final : public Button {
public:
    Probe()
    {
        OnClick.Add([this] { m_Heard += "click "; });
    }

    void OnPointerDown(const PointerEvent&) override { m_Heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { m_Heard += "up "; }
    void OnBeginDrag(const PointerEvent&) override { m_Heard += "begin "; }
    void OnDrag(const PointerEvent&) override { m_Heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { m_Heard += "end "; }

    // Handing over the text also empties it, so each expectation covers just the events since the
    // one before.
    std::string Heard() { return std::exchange(m_Heard, {}); }

private:
    std::string m_Heard;
};

class PointerTest : public UiTest {
protected:
    static constexpr Rect c_AREA{{100, 100}, {100, 100}};
    static constexpr Vec2 c_INSIDE{150, 150};

    void Tap()
    {
        // Pushed without running a frame, so that press and release arrive together in the frame
        // that Finger runs.
        Input::Push({Began, c_INSIDE});
        Finger(Ended, c_INSIDE);
    }

    Probe* m_Button = AddAt<Probe>(m_Canvas, c_AREA);
};

}  // namespace

TEST_F(PointerTest, EachFingerStaysWithWhatItPressedAndClicksOnlyWhenReleasedOnIt)
{
    auto* other = AddAt<Probe>(m_Canvas, {{300, 100}, {100, 100}});
    Finger(Began, c_INSIDE);
    Finger(Began, {350, 150}, 1);
    // Two pixels are too little for a drag, so this finger still clicks. The other one travels 200
    // pixels, drags, and is released over a control it did not press, so neither control counts
    // that as a click.
    Finger(Moved, {352, 150}, 1);
    Finger(Moved, {350, 150});
    Finger(Ended, {350, 150});
    Finger(Ended, {352, 150}, 1);
    EXPECT_EQ(m_Button->Heard(), "down begin drag up end ");
    EXPECT_EQ(other->Heard(), "down up click ");
}

TEST_F(PointerTest, FlagsAndGroupsDecideWhatAButtonHears)
{
    auto* group = m_Canvas->Owner()->Add<CanvasGroup>();
    const auto expectTap = [&](const char* i_Heard, bool i_CanPress) {
        EXPECT_EQ(driver::CanPress(m_Button->Owner()), i_CanPress) << i_Heard;
        Tap();
        EXPECT_EQ(m_Button->Heard(), i_Heard);
    };
    expectTap("down up click ", true);
    group->SetInteractable(false);
    expectTap("down up ", false);
    group->SetInteractable(true);
    m_Button->SetInteractable(false);
    expectTap("down up ", false);
    m_Button->SetInteractable(true);
    // A control that is not interactable still takes the press and hears down and up. Once its
    // group no longer blocks pointers, it is not found at all.
    group->SetBlocksPointers(false);
    expectTap("", false);
}

TEST_F(PointerTest, ThePressGoesToWhatIsDrawnOnTop)
{
    auto* cover = AddAt<Image>(m_Canvas, c_AREA);
    EXPECT_EQ(PointerRouter::ControlAt(c_INSIDE), m_Button);
    // The image now stops the pointer but is no control, so the answer is null and not the button
    // beneath. Further down, as a child of the button, the same image leads up to it.
    cover->SetAcceptsPointers(true);
    EXPECT_EQ(PointerRouter::ControlAt(c_INSIDE), nullptr);
    EXPECT_EQ(driver::ReachOf(*m_Button->Owner()), driver::eReach::Covered);
    cover->Owner()->SetParent(m_Button->Owner());
    EXPECT_EQ(PointerRouter::ControlAt(c_INSIDE), m_Button);

    Canvas* popUp = AddCanvas(eDrawSpace::Overlay, -1);
    const auto* close = AddAt<Probe>(popUp, c_AREA);
    EXPECT_EQ(PointerRouter::ControlAt(c_INSIDE), m_Button);
    popUp->SetSortingOrder(1);
    EXPECT_EQ(PointerRouter::ControlAt(c_INSIDE), close);

    // The pop-up keeps its sorting order of 1, yet falls behind the overlay: the render mode is
    // compared before the order.
    popUp->SetRenderMode(eDrawSpace::Camera);
    popUp->SetWorldCamera(SceneObject::Create("Camera")->Add<Camera>());
    EXPECT_EQ(PointerRouter::ControlAt(c_INSIDE), m_Button) << "the overlay lies over every camera";
    m_Canvas->SetEnabled(false);
    EXPECT_EQ(PointerRouter::ControlAt(c_INSIDE), close);
    // Scaled to nothing, the control has no area left to hit.
    close->Owner()->SetLocalScale(c_ZERO);
    EXPECT_EQ(PointerRouter::ControlAt(c_INSIDE), nullptr);
}

TEST_F(PointerTest, AControlMayVanishUnderTheFinger)
{
    Finger(Began, c_INSIDE);
    m_Button->Owner()->SetActive(false);
    Finger(Ended, c_INSIDE);
    EXPECT_EQ(m_Button->Heard(), "down up ");

    m_Button->Owner()->SetActive(true);
    // A second finger holds the button when the tap's click destroys the whole canvas. Its later
    // events must find nothing to go to, and from then on the fixture's pointers must not be used.
    Finger(Began, c_INSIDE, 1);
    m_Button->OnClick.Add([&] { m_Canvas->Owner()->DestroyNow(); });
    Tap();
    Finger(Moved, {0, 0}, 1);
    Finger(Ended, {0, 0}, 1);
    EXPECT_EQ(PointerRouter::ObjectAt(c_INSIDE), nullptr);
}

TEST_F(PointerTest, AScrollViewClipsTakesOverDragsAndComesToRestInRange)
{
    auto* view = AddAt<ScrollView>(m_Canvas, {{300, 300}, {200, 300}});
    view->Content()->SetSizeDelta({0, 900});
    auto* item = AddAt<Probe>(view->Content(), {{0, 500}, {200, 200}});
    // At rest the content's top meets the view's top at 600, so the item spans 200 to 400 on the
    // screen. This point lies on the item but below the view's lower edge at 300, where it is
    // clipped.
    EXPECT_EQ(PointerRouter::ControlAt({400, 250}), nullptr);

    Finger(Began, {400, 350});
    Finger(Moved, {400, 450});
    EXPECT_FLOAT_EQ(view->Offset(), 100);
    Finger(Ended, {400, 450});
    // The item hears its press end but no drag and no click, because the view has taken the finger
    // over.
    EXPECT_EQ(item->Heard(), "down up ");

    Wait(3);
    // The range ends at 900 - 300 = 600, the content's height less the view's.
    EXPECT_EQ(view->Offset(), 600) << "the fling carries it past the end, and the spring back";
    view->Reveal(*item->Rectangle());
    // The item's top edge is 900 - 700 = 200 below the content's top, and scrolling back stops as
    // soon as that edge is in view.
    EXPECT_FLOAT_EQ(view->Offset(), 200);
}

TEST_F(PointerTest, ASliderFollowsTheFingerUnlessItIsAProgressBar)
{
    auto* slider = AddAt<Slider>(m_Canvas, {{100, 100}, {200, 100}});
    slider->m_FillRect = AddAt<RectTransform>(slider, {});
    // The tap at x = 150 is a quarter of the way from 100 to 300, so the fill is 50 of 200 wide.
    // The slider was added after the button and lies over it.
    Tap();
    EXPECT_THAT(slider->m_FillRect->Size(), IsAt(50, 100));
    // A value beyond the range is held at 1, and the tap that follows must leave it there.
    slider->SetValue(7);
    slider->SetInteractable(false);
    Tap();
    EXPECT_EQ(slider->Value(), 1);
}
