#pragma once

#include "game/stages/shop/StageScreen.h"

class Level1;

/// The squads stage's HUD, whose hands lead a new player through the shop.
class Screen_Level1 final : public StageScreen {
public:
    engine::Ref<PricedButton> m_LineSquadButton;
    engine::Ref<PricedButton> m_IncomeButton;

private:
    void EnableHook() override;
    void updateStageButtons() override;
    void checkTutorials() override;
    engine::Routine updateText();

    engine::Ref<Level1> m_SquadsManager;
};
