/*
 * Slides a level's move root out to one side or in from one, with offsets, durations and easing
 * read from the configuration at each call. While enabled, the level also listens for the start of
 * a level.
 */
#include "game/stages/Level.h"

#include "engine/tween/TransformTweens.h"
#include "framework/core/flow/GameManagerBase.h"
#include "framework/core/screens/MenuManager.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/core/utils/HierarchyExtensions.h"
#include "game/hall/config/GameConfig.h"

using namespace engine;

namespace {

Vec3 sidePosition(const LevelTransitionParameters& i_Tuning, bool i_IsLeft)
{
    // An offset of (10, 0, 0) puts the left side at -10 and the right side at 10. MoveTo ends
    // where AppearFrom starts for the same side.
    return i_IsLeft ? -i_Tuning.MoveOffset : i_Tuning.MoveOffset;
}

}  // namespace

GamePlayVariablesEditor& Level::m_GameplayVariables()
{
    return GameConfig::Instance()->GamePlay;
}

sdk::StorageManager* Level::m_StorageManager()
{
    return sdk::StorageManager::Instance();
}

sdk::MenuManager* Level::m_MenuMangaer()
{
    return sdk::MenuManager::Instance();
}

void Level::ValidateHook()
{
    LevelBase::ValidateHook();
    m_MoveRoot = sdk::FindDeepChild(Owner(), "Move Root");
}

void Level::EnableHook()
{
    sdk::GameManagerBase::OnLevelStarted.Add(this, &Level::OnLevelStarted);
}

void Level::DisableHook()
{
    sdk::GameManagerBase::OnLevelStarted.Remove(this, &Level::OnLevelStarted);
}

void Level::MoveTo(bool i_IsMoveLeft, Action<> i_OnComplete)
{
    const LevelTransitionParameters& tuning = m_GameplayVariables().Misc.LevelTransitions;
    // The callback is handed over to the tween and runs when the slide ends, not when this method
    // returns.
    tween::Move(m_MoveRoot, sidePosition(tuning, i_IsMoveLeft), tuning.MoveDuration)
        .Ease(tuning.MoveEase)
        .OnComplete(std::move(i_OnComplete));
}

void Level::AppearFrom(bool i_IsFromLeft, Action<> i_OnComplete)
{
    const LevelTransitionParameters& tuning = m_GameplayVariables().Misc.LevelTransitions;
    // The root starts at the side position wherever it stood before, and comes to rest at zero.
    tween::Move(m_MoveRoot, c_ZERO, tuning.AppearDuration)
        .From(sidePosition(tuning, i_IsFromLeft))
        .Ease(tuning.AppearEase)
        .OnComplete(std::move(i_OnComplete));
}
