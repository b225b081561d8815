/*
 * Drives the cross-promotion window. Enabling it picks a random ad and text, level events count
 * wins and losses or hide it, and a loaded level decides whether it slides in again. Showing and
 * closing both go through one setter that zeroes the counters, while hiding at the start of a
 * level bypasses it and leaves that state alone.
 */
#include "services/monetisation/cross_promo/CrossPromoVid.h"

#include "engine/base/Random.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/core/utils/Utils.h"

using namespace engine;

namespace MirvaneSDKSlim {

namespace {

constexpr float c_SLIDE_SECONDS = 0.25f;

int launchCount()
{
    return StorageManager::Instance()->GameLaunchCount();
}

}  // namespace

void CrossPromoVid::CreateHook()
{
    m_Place = m_Parent->AnchoredPosition();
    m_CloseBtn->OnClick.Add(this, &CrossPromoVid::closeWindow);
    // Hidden without setShown: m_StartCounters keeps its value, so from the second launch on a
    // window that was not closed returns at the next loaded level.
    GameManager::OnLevelStarted.Add(this, [this] { Owner()->SetActive(false); });
    GameManager::OnLevelLoaded.Add(this, &CrossPromoVid::onLevelLoaded);
    GameManager::OnLevelFailedNoContinue.Add(this, [this] { ++m_GameOverCounter; });
    GameManager::OnLevelCompleted.Add(this, [this] { ++m_GameWonCounter; });
}

void CrossPromoVid::EnableHook()
{
    m_CurrentAd = Random::Decoration().Pick(m_AdConfigs);
    m_Promotext->SetText(Random::Decoration().Pick(m_PromoTexts));
    m_VideoPlayer->SetClip(m_CurrentAd.VideoClip);
    m_IsClipWaiting = true;
    m_PlayBtn->OnClick.Set({this, &CrossPromoVid::onPlay});
    m_VideoPlayer->Get<Button>()->OnClick.Set({this, &CrossPromoVid::onPlay});
}

void CrossPromoVid::StartHook()
{
    if (!ShowOnFirstLaunch && launchCount() == 1)
        Owner()->SetActive(false);
}

void CrossPromoVid::FrameHook()
{
    if (std::exchange(m_IsClipWaiting, false))
        m_VideoPlayer->Play();
}

void CrossPromoVid::onLevelLoaded()
{
    // Wins and losses are counted apart: after a close, with both limits at 3, two of each keep
    // the window away, while a third loss brings it back.
    const bool isCountedOut = m_GameOverCounter >= ShowGameOverCountdown || m_GameWonCounter >= ShowGameWonCountdown;
    if (isCountedOut || (!m_StartCounters && launchCount() != 1))
        show();
}

void CrossPromoVid::show()
{
    setShown(true);
    // A slide under way goes on; restarting it would throw the panel back to its starting point.
    if (m_Slide.IsActive())
        return;
    // Starts at the mirrored x: a resting place of (300, 40) is reached from (-300, 40).
    m_Parent->SetAnchoredPosition({-m_Place.x, m_Place.y});
    m_Slide = tween::AnchoredMove(m_Parent, m_Place, c_SLIDE_SECONDS).Unscaled().Id(m_Parent->InstanceId());
}

void CrossPromoVid::closeWindow()
{
    setShown(false);
}

void CrossPromoVid::setShown(bool i_IsShown)
{
    m_GameOverCounter = m_GameWonCounter = 0;
    m_StartCounters = !i_IsShown;
    Owner()->SetActive(i_IsShown);
}

void CrossPromoVid::onPlay()
{
    Utils::OpenCrossPromoUrlStore(m_CurrentAd.AndroidAppID, m_CurrentAd.IOSAppID);
}

}  // namespace MirvaneSDKSlim
