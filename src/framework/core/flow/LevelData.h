#pragma once

#include "engine/base/Describe.h"
#include "framework/core/Sdk.h"

#include <algorithm>

namespace MirvaneSDKSlim {

/// Describes a level, and how its last play went. It travels with the level events and decides nothing.
class LevelData {
public:
    static constexpr int c_FULL_PROGRESS = 100;

    bool m_OverrideDefaultLevelData = false;  ///< The name is kept, not taken from the level's object.
    std::string m_LevelName;
    std::string m_LevelDifficulty = "normal";
    std::string m_LevelType = "normal";
    std::string m_GameMode = "normal";
    int m_LevelNumber = 0;
    bool m_LevelRandom = false;
    int m_LevelLoop = 1;
    int m_LevelDuration = 0;  ///< Whole seconds.
    int m_LevelProgress = 0;  ///< Percent.
    int m_ContinueAmount = 0;
    int m_LevelCount = 0;  ///< The player's plays so far, this one included.

    /// None for a text that is no record.
    static std::optional<LevelData> Parse(std::string_view i_Json);
    std::string ToJsonText() const;

    bool OverrideDefaultLevelData() const { return m_OverrideDefaultLevelData; }
    const std::string& LevelName() const { return m_LevelName; }
    const std::string& LevelDifficult() const { return m_LevelDifficulty; }
    const std::string& LevelType() const { return m_LevelType; }
    const std::string& GameMode() const { return m_GameMode; }
    int LevelNumber() const { return m_LevelNumber; }
    bool LevelRandom() const { return m_LevelRandom; }
    int LevelLoop() const { return std::max(m_LevelLoop, 1); }
    int LevelDuration() const { return m_LevelDuration; }
    int LevelProgress() const { return std::clamp(m_LevelProgress, 0, c_FULL_PROGRESS); }
    int ContinueAmount() const { return m_ContinueAmount; }
    int LevelCount() const { return m_LevelCount; }

    void SetMandatoryDataOnStart(std::string i_GameMode, int i_LevelNumber);
    void SetMandatoryDataOnEnd(int i_LevelDuration, int i_LevelProgress, int i_ContinueAmount);
    /// What is empty or not given stays as it is.
    void SetOptionalData(std::string_view i_LevelName, std::string_view i_LevelDifficulty = {},
                         std::string_view i_LevelType = {}, std::optional<bool> i_LevelRandom = {},
                         std::optional<int> i_LevelLoop = {});
};
BOOST_DESCRIBE_STRUCT(LevelData, (),
                      (m_OverrideDefaultLevelData, m_LevelName, m_LevelDifficulty, m_LevelType, m_GameMode,
                       m_LevelNumber, m_LevelRandom, m_LevelLoop, m_LevelDuration, m_LevelProgress, m_ContinueAmount,
                       m_LevelCount))

}  // namespace MirvaneSDKSlim
