/*
 * Reads and writes a level's record as JSON and fills it in stages: mode and number when loading
 * begins, the result when a play ends or is interrupted, and the descriptive fields whenever they
 * are supplied.
 */
#include "framework/core/flow/LevelData.h"

#include "engine/base/Serialize.h"
#include "framework/core/storage/StorageManager.h"

namespace MirvaneSDKSlim {

std::optional<LevelData> LevelData::Parse(std::string_view i_Json)
{
    if (i_Json.empty())
        return std::nullopt;
    try {
        // Unknown keys are skipped, so a text with additional fields still loads; a DataError
        // gives the same empty result as an empty text.
        return engine::FromJson<LevelData>(engine::Json::Parse(i_Json), engine::eUnknownKeys::Ignore);
    } catch (const engine::DataError&) {
        return std::nullopt;
    }
}

std::string LevelData::ToJsonText() const
{
    return engine::ToJson(*this).Dump();
}

void LevelData::SetMandatoryDataOnStart(std::string i_GameMode, int i_LevelNumber)
{
    m_GameMode = std::move(i_GameMode);
    m_LevelNumber = i_LevelNumber;
    m_LevelCount = StorageManager::Instance()->LevelsCount();
}

void LevelData::SetMandatoryDataOnEnd(int i_LevelDuration, int i_LevelProgress, int i_ContinueAmount)
{
    m_LevelDuration = i_LevelDuration;
    // A progress of 130 is kept as 100 and -5 as 0. The getter clamps again, which covers a field
    // written directly.
    m_LevelProgress = std::clamp(i_LevelProgress, 0, c_FULL_PROGRESS);
    m_ContinueAmount = i_ContinueAmount;
}

void LevelData::SetOptionalData(std::string_view i_LevelName, std::string_view i_LevelDifficulty,
                                std::string_view i_LevelType, std::optional<bool> i_LevelRandom,
                                std::optional<int> i_LevelLoop)
{
    if (!i_LevelName.empty())
        m_LevelName = i_LevelName;
    if (!i_LevelDifficulty.empty())
        m_LevelDifficulty = i_LevelDifficulty;
    if (!i_LevelType.empty())
        m_LevelType = i_LevelType;
    // The optional tells an explicit false from a value not given.
    if (i_LevelRandom)
        m_LevelRandom = *i_LevelRandom;
    if (i_LevelLoop)
        m_LevelLoop = std::max(*i_LevelLoop, 1);
}

}  // namespace MirvaneSDKSlim
