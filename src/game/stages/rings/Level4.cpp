/*
 * Fills in the design record for this ring stage: its channels, purchase handlers, screen name,
 * line pool and payment settings. The stage's tuning comes from the game config.
 */
#include "game/stages/rings/Level4.h"

#include "game/hall/config/GameConfig.h"
#include "game/stages/shop/LineStageButtons.h"

using namespace Project::Level4Namespace;

// The record is built at compile time, so code that runs during static start-up can already read
// it.
constinit const Project::LineDesign Level4::c_DESIGN{
    .Channels = s_Channels,
    .OnLinePurchase = LineButton::OnPurchase,
    .OnIncomePurchase = IncomeButton::OnPurchase,
    .Screen = "Screen_Level4",
    .LinePool = ePoolType::Level4Line,
    .Payment = {.Coin = sdk::eCollectableType::Coin6,
                .ShowMessage = &sdk::CollectableManager::ShowEarnMessage_Level4,
                .Message = sdk::eCollectableEarnMessageAnimType::Level4,
                .UsesLevelPitch = false},
    .SpawnsBeforeCounting = true,
    .ClosesScreenOnDisable = false,
};

const Level4Parameters& Level4::m_Parameters()
{
    return GameConfig::Instance()->GamePlay.Level4;
}
