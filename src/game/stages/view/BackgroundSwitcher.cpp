/*
 * Shows one background at a time, picked by the current level. Loading a level or switching
 * instantly swaps it at once, while other switches cross-fade to the next level's. Levels count
 * from 1 and backgrounds from 0, and m_ActiveBG holds the index shown.
 */
#include "game/stages/view/BackgroundSwitcher.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/flow/GameManagerBase.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/LevelManager.h"

using namespace engine;

void BackgroundSwitcher::EnableHook()
{
    sdk::GameManagerBase::OnLevelLoaded.Add(this, &BackgroundSwitcher::onLevelLoaded);
    LevelManager::OnPreLevelSwitched.Add(this, &BackgroundSwitcher::onLevelSwitched);
}

void BackgroundSwitcher::DisableHook()
{
    sdk::GameManagerBase::OnLevelLoaded.Remove(this, &BackgroundSwitcher::onLevelLoaded);
    LevelManager::OnPreLevelSwitched.Remove(this, &BackgroundSwitcher::onLevelSwitched);
}

void BackgroundSwitcher::onLevelLoaded()
{
    changeBackground(sdk::StorageManager::Instance()->CurrentLevel());
}

void BackgroundSwitcher::onLevelSwitched(int /*i_LevelNumber*/, bool i_IsInstant)
{
    if (i_IsInstant)
        return onLevelLoaded();

    const int current = sdk::StorageManager::Instance()->CurrentLevel();
    const int amount = LevelManager::Instance()->LevelsAmount();
    // The current level's number is already the next one's index, and the last wraps round: of 3
    // levels, 2 gives index 2 and 3 gives 0. The test avoids a division by zero.
    const int next = amount != 0 ? current % amount : current;
    if (next == m_ActiveBG || !hasBackground(next) || !hasBackground(m_ActiveBG))
        return;

    const auto fade = [this](int i_Index, float i_Alpha) {
        const LevelTransitionParameters& tuning = GameConfig::Instance()->GamePlay.Misc.LevelTransitions;
        return tween::Fade(m_BackgroundCanvases[i_Index], i_Alpha, tuning.BackgroundTransitionDuration)
            .Ease(tuning.BackgroundTransitionEase);
    };
    // The old object is captured now, because m_ActiveBG may have moved on by the time the fade
    // ends.
    fade(m_ActiveBG, 0).OnComplete({this, [old = m_Backgrounds[m_ActiveBG]] { old->SetActive(false); }});
    m_Backgrounds[next]->SetActive(true);
    fade(next, 1).From(0.f).OnComplete({this, [this, next] { m_ActiveBG = next; }});
}

void BackgroundSwitcher::changeBackground(int i_BackgroundId)
{
    hideAll();
    // Stored even if there is no such background; later fades are then skipped until a valid one
    // is set.
    m_ActiveBG = i_BackgroundId - 1;
    if (!hasBackground(m_ActiveBG))
        return;
    m_Backgrounds[m_ActiveBG]->SetActive(true);
    // An earlier fade may have left this canvas transparent.
    m_BackgroundCanvases[m_ActiveBG]->SetAlpha(1);
}

void BackgroundSwitcher::hideAll()
{
    for (SceneObject* background : m_Backgrounds)
        if (background)
            background->SetActive(false);
}

bool BackgroundSwitcher::hasBackground(int i_Index) const
{
    // The two lists run in parallel, so an index must fit the shorter one, and its slot must not
    // be empty.
    return i_Index >= 0 && i_Index < std::min(std::ssize(m_Backgrounds), std::ssize(m_BackgroundCanvases)) &&
           m_Backgrounds[i_Index];
}
