/*
 * Keeps the stages found below its object in a map by name and makes one of them active at a time.
 * A machine number picks a name from the configured list, and that name picks the stage, so list
 * and scene must agree. SetRefs has to fill the map before EnterLevel can find a stage.
 */
#include "game/stages/LevelManager.h"

#include "framework/core/flow/GameManager.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"

using namespace engine;

const LevelsVariablesEditor& LevelManager::m_LevelParameters()
{
    return GameConfig::Instance()->Levels;
}

std::vector<std::string> LevelManager::LevelNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, level] : m_Levels)
        names.push_back(name);
    return names;
}

void LevelManager::SetRefs()
{
    CleanRefs();
    for (const Ref<Level>& level : Owner()->GetAllInChildren<Level>()) {
        if (m_Levels.ContainsKey(level->Name()))
            return Log::Error("LevelManager: two stages are named \"{}\": rename one", level->Name());
        m_Levels.Add(level->Name(), level);
    }
}

void LevelManager::EnterLevel(int i_LevelNumber)
{
    setNextLevelAndDataImpl();
    switchToLevel(i_LevelNumber, false);
}

Level* LevelManager::findLevel(int i_LevelNumber) const
{
    const std::vector<std::string>& names = m_LevelParameters().Levels;
    if (i_LevelNumber < 0 || i_LevelNumber >= std::ssize(names))
        return nullptr;
    // Null here means that the list names a stage the map lacks. With three names, only 0 to 2 get
    // this far.
    const Ref<Level>* level = m_Levels.Find(names[i_LevelNumber]);
    return level ? level->Get() : nullptr;
}

void LevelManager::switchToLevel(int i_LevelNumber, bool i_IsForceStart)
{
    Level* level = findLevel(i_LevelNumber);
    if (!level)
        return Log::Error("LevelManager: machine {} has no stage: name one of the scene's in Levels.Levels",
                          i_LevelNumber);

    OnLevelSwitched(i_LevelNumber, true);
    // Index 0 is stored as 1. This comes before SetActive, because a line stage reads storage in
    // its EnableHook to rebuild its lines.
    sdk::StorageManager::Instance()->SetCurrentLevel(i_LevelNumber + 1);
    s_IsSwitching = false;
    // The chosen stage goes off too, so entering the active stage again turns it off and on.
    disableAllLevels();
    m_CurrentLevel = level;
    level->Owner()->SetActive(true);
    sdk::GameManager::Instance()->LoadLevel();
    if (i_IsForceStart)
        level->OnLevelStarted();
}

void LevelManager::disableAllLevels()
{
    for (const auto& [name, level] : m_Levels)
        level->Owner()->SetActive(false);
}
