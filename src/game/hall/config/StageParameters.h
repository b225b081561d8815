#pragma once

#include "engine/tween/Ease.h"
#include "game/hall/config/LineTables.h"

// The tuning of the six stages. Prices are in the stage's own coin, and stop at the end of the 32-bit range.

/// A price that climbs along a curve up to MaxLevel, and by its last value for each level beyond.
struct PriceData {
    engine::Curve PriceCurve;
    int MinPrice = 0;
    int MaxPrice = 0;
    int MaxLevel = 0;

    int Value(int i_Level) const;
    void Check(const engine::Json& i_Json) const;
};

struct StageMultipliers {
    float PricesMultiplier = 0;
    float IncomeMultiplier = 0;
};

struct StageSpeed {
    engine::Vec2 MinMaxSpeedScaler;  ///< The clock's speed with the fever meter empty and full.

    /// The clock's speed in fever.
    float FeverModeSpeedScaler() const;
};

class EconomyParameters {
public:
    explicit EconomyParameters(const StageMultipliers& i_Stage) : m_Stage(i_Stage) {}
    EconomyParameters(const EconomyParameters&) = delete;

    PriceData AddLinePrice;
    PriceData IncomePrice;
    PriceData ConvertPrice;
    int NextLevelPrice = 0;

    // At the stored levels of the machine that is being played.
    int CurrentAddLinePrice() const;
    int CurrentIncomePrice() const;
    int CurrentConvertPrice() const;
    int CurrentNextLevelPrice() const;

private:
    int scaled(int i_Price) const;

    const StageMultipliers& m_Stage;
};

/// The squads stage takes only its convert price from Economy; the others are on GamePlayVariablesEditor.
struct Level1Parameters : StageSpeed {
    StageMultipliers Misc;
    EconomyParameters Economy{Misc};
};

struct LineStageMisc : StageSpeed, StageMultipliers {};

/// Adds the look of the tracks, which flash at each reversal.
struct OscillatorStageMisc : LineStageMisc {
    float IncomeMessageOffsetDown = 0;
    engine::Color FadeColor;
    float FadeInDuration = 0;
    engine::eEase FadeInEase{};
    float FadeOutDuration = 0;
    float ColorAlpha = 0;
    engine::eEase FadeOutEase{};
    float LineWidthDuration = 0;
    engine::Curve LineWidthEase;
    float LineWidth = 0;
    float LineWidthInactive = 0;
    float LineWidthDurationInactive = 0;
    engine::eEase LineWidthEaseInactive{};
};

template <class Table, class Extras = LineStageMisc>
struct LineStageParameters {
    Table Data;
    Extras Misc;
    EconomyParameters Economy{Misc};
};

using Level2Parameters = LineStageParameters<PendulumTable>;
using Level3Parameters = LineStageParameters<LogoTable>;
using Level4Parameters = LineStageParameters<PendulumTable>;
using Level5Parameters = LineStageParameters<DiameterTable>;
using Level6Parameters = LineStageParameters<OscillatorTable, OscillatorStageMisc>;
