/*
 * Fits one HUD to five line stages. The base class holds the shared behaviour and asks for two
 * things, whether the stage is full and which event reports its total income. The template answers
 * both from static members of the stage class, so a stage used with it must have IsFull() and
 * OnTotalIncomeChanged.
 */
#pragma once

#include "game/stages/diameters/Level5.h"
#include "game/stages/logos/Level3.h"
#include "game/stages/oscillators/Level6.h"
#include "game/stages/pendulums/Level2.h"
#include "game/stages/rings/Level4.h"
#include "game/stages/shop/StageScreen.h"

/// The HUD of a line stage, which shows no tutorial.
class LineStageScreen : public StageScreen {
public:
    engine::Ref<PricedButton> m_AddLineButton;
    engine::Ref<PricedButton> m_AddIncomeButton;

private:
    virtual bool isStageFull() const = 0;
    // Has to return the same event at every call, since disabling removes the handler from
    // whatever this returns.
    virtual engine::Event<int>& totalIncomeChanged() const = 0;

    void EnableHook() final;
    void DisableHook() final;
    void updateStageButtons() final;
    void checkTutorials() final;
    void onTotalIncomeChanged(int i_Income);
};

template <class Stage>
class LineStageScreenOf : public LineStageScreen {
    bool isStageFull() const final { return Stage::IsFull(); }
    engine::Event<int>& totalIncomeChanged() const final { return Stage::OnTotalIncomeChanged; }
};

// Classes, not aliases: a screen is opened by its class's name.
class Screen_Level2 final : public LineStageScreenOf<Level2> {};
class Screen_Level3 final : public LineStageScreenOf<Level3> {};
class Screen_Level4 final : public LineStageScreenOf<Level4> {};
class Screen_Level5 final : public LineStageScreenOf<Level5> {};
class Screen_Level6 final : public LineStageScreenOf<Level6> {};
