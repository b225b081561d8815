/*
 * Runs the test ad views. The card counts down in unscaled time and reports through actions that
 * its creator sets, the banner fits its strip to the screen again each frame, and the debugger
 * page fetches its text anew each frame.
 */
#include "platform/ads/TestAdViews.h"

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchShield.h"

using namespace engine;

namespace platform {

void TestAdCard::Begin(bool i_IsRewarded)
{
    m_IsRewarded = i_IsRewarded;
    showStatus();
}

void TestAdCard::Close()
{
    TouchShield::Raise(*Owner());
    Owner()->SetActive(false);
    Owner()->Destroy();
    // Emptied before the call, so the same handler cannot be run by a second Close.
    std::exchange(OnClosed, nullptr)();
}

void TestAdCard::FrameHook()
{
    // Once the time is up the hook stops here, so OnFinished is called in just the one frame that
    // crosses zero.
    if (m_SecondsLeft <= 0)
        return;
    m_SecondsLeft -= Time::UnscaledDelta();
    showStatus();
    if (m_SecondsLeft <= 0)
        OnFinished();
}

void TestAdCard::showStatus()
{
    // With 1.5 of the 3 seconds left, the bar is half full and the text says 2.
    m_Progress->SetFillAmount(1 - m_SecondsLeft / c_SECONDS);
    if (m_SecondsLeft > 0)
        m_Status->SetText(Format(m_IsRewarded ? "Reward in {0}" : "Ad ends in {0}", CeilToInt(m_SecondsLeft)));
    else
        m_Status->SetText(m_IsRewarded ? "Reward earned!" : "Thanks for watching!");
}

void TestBanner::SetLook(eBannerPosition i_Position, Color i_Background)
{
    m_Position = i_Position;
    m_Background->SetColor(i_Background);
}

void TestBanner::fit()
{
    const AdMediation& mediation = Services::Get<AdMediation>();
    const float pixels = mediation.AdaptiveBannerHeight() * mediation.ScreenDensity();
    const float edge = m_Position == eBannerPosition::TopCenter ? 1 : 0;
    m_Strip->SetAnchors({0, edge}, {1, edge});
    m_Strip->SetPivot({0.5f, edge});
    m_Strip->SetAnchoredPosition({0, 0});
    // The anchors span the full width, so the width adds 0. The height turns pixels into canvas
    // units: 180 pixels at a scale factor of 1.5 give 120.
    m_Strip->SetSizeDelta({0, pixels / m_Strip->Owner()->GetInParents<Canvas>()->ScaleFactor()});
}

void MediationDebuggerPage::Close()
{
    Owner()->Destroy();
}

void MediationDebuggerPage::FrameHook()
{
    m_Report->SetText(Describe());
}

}  // namespace platform
