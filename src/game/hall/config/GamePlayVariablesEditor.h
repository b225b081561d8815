#pragma once

#include "framework/core/config/ConfigSections.h"
#include "game/hall/config/FeatureParameters.h"
#include "game/hall/config/GlobalMapParameters.h"
#include "game/hall/config/StageParameters.h"

class Level1;
class Level2;

struct GamePlayVariablesEditor : MirvaneSDKSlim::GamePlayVariablesEditorBase {
    GlobalMapParameters GlobalMap;
    Level1Parameters Level1;
    Level2Parameters Level2;
    Level3Parameters Level3;
    Level4Parameters Level4;
    Level5Parameters Level5;
    Level6Parameters Level6;
    FeverParameters Fever;
    AdBreakParameters AdBreak;
    BoostParameters Boost;
    UpgradeMachineParameters UpgradeMachine;
    MiscParameters Misc;
    AdTicketParameters AdTickets;

    // The squads stage.
    int m_AddLinePrice = 2;
    int m_AddSquadPrice = 100;
    int m_IncomeLevelPrice = 200;
    int m_SquadNextLevelPrice = 0;
    int m_AmountToMerge = 2;
    int m_CoinsPerLine = 5;         ///< For each turn and each line level.
    float m_LineTimeOffset = 0.2f;  ///< Seconds of stage time between neighbouring lines.
    float m_TapMultiplier = 1.2f;
    float m_SpeedLevelFactor = 1.1f;

    // The prototype stages.
    int m_CirclePrice = 15;
    int m_GatePrice = 10;
    int m_CirclesNextLevelPrice = 35000;
    int m_CircleEarning = 1;
    engine::Vec2 m_XCoordinateRange;
    engine::Vec2 m_YCoordinateRange;

    /// The stage named "Level 01" and the current stage; null when they are of another kind.
    static ::Level1* m_SquadsLevel();
    static ::Level2* m_CircleLevel();

    // The squads stage's prices as it stands now. It must exist, under the name "Level 01".
    int CurrentLineOrQuadPrice() const;
    int CurrentIncomePrice() const;
    // The same for a given state.
    int LineOrQuadPrice(int i_LineCount, bool i_IsFull) const;
    int IncomePrice(int i_IncomeLevel) const;

    int AmountToMerge() const { return m_AmountToMerge; }
    int CoinsPerLine() const { return m_CoinsPerLine; }
    float LineTimeOffset() const { return m_LineTimeOffset; }
    float TapMultiplier() const { return m_TapMultiplier; }
    float SpeedLevelFactor() const { return m_SpeedLevelFactor; }
    int SquadsNextLevelPrice() const { return m_SquadNextLevelPrice; }
    int CircleEarning() const { return m_CircleEarning; }
    int CirclesNextLevelPrice() const { return m_CirclesNextLevelPrice; }
    int CurrentCirclePrice() const { return 1; }
    engine::Vec2 XCoordinateRange() const { return m_XCoordinateRange; }
    engine::Vec2 YCoordinateRange() const { return m_YCoordinateRange; }

    /// Generates the line tables that the asset leaves out, and the logos' paths.
    void CompleteLineTables();
};
