#pragma once

#include "framework/core/SingletonSettile.h"
#include "framework/core/config/AdsMediation.h"

#include <vector>

struct GameConfig;

namespace MirvaneSDKSlim {

struct ResolutionData {
    std::string Name;
    int Width = 0;
    int Height = 0;
    float DPI = 0;

    std::string NameLabel() const;
    std::string ToString() const { return Name + " " + NameLabel(); }
};

/// Displays that the game is checked on.
struct ResolutionsData {
    std::vector<ResolutionData> m_ResolutionDatas;
    bool IsDebugEnabled = true;

    /// The first entry of that size in either orientation, or null.
    const ResolutionData* GetResolutionData(int i_Width, int i_Height) const;
    /// The same for the main camera's size.
    const ResolutionData* GetResolutionData() const;
};

/// The part of the tuning asset that every game of the studio has.
struct GameConfigBase : SingletonSettile<GameConfig> {
    bool IsIOSATT = false;
    std::string ATTPrivacyPolicy = "https://example.com/policy#privacy";
    bool MAXControlsLocalizations = false;
    MirvaneSDKSlim::AdsMediation AdsMediation;
    MirvaneSDKSlim::ResolutionsData ResolutionsData;
};

}  // namespace MirvaneSDKSlim
