/*
 * Picks one of six economies by design number, counted from 1: design 3 reads index 2, and a
 * number outside 1 to 6 makes at() throw.
 */
#include "game/stages/shop/LineStageButtons.h"

#include "game/hall/config/GameConfig.h"

const EconomyParameters& Project::EconomyOf(int i_Design)
{
    const GamePlayVariablesEditor& tuning = GameConfig::Instance()->GamePlay;
    const std::array economies{&tuning.Level1.Economy, &tuning.Level2.Economy, &tuning.Level3.Economy,
                               &tuning.Level4.Economy, &tuning.Level5.Economy, &tuning.Level6.Economy};
    return *economies.at(i_Design - 1);
}
