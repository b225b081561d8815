/*
 * Two independent overlays: a canvas that is switched on or off in each frame by the screen's
 * shape, and a label that a looping routine rewrites with the frame rate.
 */
#include "framework/presentation/layout/DebugOverlays.h"

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace MirvaneSDKSlim {

using namespace engine;

namespace {

constexpr Rect c_LABEL_AREA{{5, 10}, {100, 25}};
constexpr int c_LABEL_DEPTH = 2;
constexpr float c_LABEL_FONT_SIZE = 38;
constexpr float c_SAMPLE_SECONDS = 0.1f;
constexpr float c_SHOW_SECONDS = 0.5f;

}  // namespace

void IphoneXDiagram::CreateHook()
{
    Canvas = GetInChildren<engine::Canvas>();
}

void IphoneXDiagram::FrameHook()
{
    // Rounding makes the comparison tolerant: 2436 by 1125 gives 2.1653 and so 217, the same as
    // the default ratio, while 2688 by 1242 gives 2.1643 and so 216, which does not match.
    const auto hundredths = [](double i_Ratio) { return RoundToInt(i_Ratio * 100); };
    Canvas->SetEnabled(hundredths(1 / Screen::Aspect()) == hundredths(IphoneXAspectRatio));
}

void Fps::EnableHook()
{
    // Hiding the counter has ended its routine.
    if (m_Label)
        StartRoutine(measure());
}

void Fps::StartHook()
{
    m_Label = AddOverlayLabel(Owner(), c_LABEL_AREA, c_LABEL_DEPTH);
    m_Label->SetColor(textColor);
    m_Label->SetFontSize(c_LABEL_FONT_SIZE);
    StartRoutine(measure());
}

Routine Fps::measure()
{
    for (;;) {
        // Any scale other than 1 counts as a pause, slow motion included.
        if (Time::Scale() == 1) {
            co_await Seconds(c_SAMPLE_SECONDS);
            m_Label->SetText(Format("FPS :{0}", RoundToInt(1 / Time::Delta())));
        } else {
            m_Label->SetText("Pause");
        }
        co_await Seconds(c_SHOW_SECONDS);
    }
}

}  // namespace MirvaneSDKSlim
