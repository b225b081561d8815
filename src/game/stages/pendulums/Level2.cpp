/*
 * Describes the pendulum stage to the shared line-stage code in one constant record and fetches
 * its tuning from GameConfig.
 */
#include "game/stages/pendulums/Level2.h"

#include "game/hall/config/GameConfig.h"
#include "game/stages/shop/LineStageButtons.h"

using namespace Project::Level2Namespace;

// constinit has the compiler reject an initialiser that needs run time, so the record is ready
// before any dynamic initialisation.
constinit const Project::LineDesign Level2::c_DESIGN{
    .Channels = s_Channels,
    .OnLinePurchase = LineButton::OnPurchase,
    .OnIncomePurchase = IncomeButton::OnPurchase,
    .Screen = "Screen_Level2",
    .LinePool = ePoolType::Level2Line,
    .Payment = {.Coin = sdk::eCollectableType::Coin5,
                .ShowMessage = &sdk::CollectableManager::ShowEarnMessage_Level2,
                .Message = sdk::eCollectableEarnMessageAnimType::Level2,
                .UsesLevelPitch = false,
                .Punch = 0.9f},
};

const Level2Parameters& Level2::m_Parameters()
{
    return GameConfig::Instance()->GamePlay.Level2;
}
