#pragma once

#include "game/stages/shop/LineStageButtons.h"

// The squads stage's shop, which is open only while that stage is the current one.

class Level1;

/// Adds a line, or opens a squad when the last is full.
class LineQuadButton final : public PricedButton {
public:
    int Price() const override;

private:
    void setRefs() override;
    void EnableHook() override;
    void grant() override;
    void showOffer() override { setFunctionality(); }
    void onRVSuccess() override;

    void setFunctionality();
    void setTitle(std::string_view i_NewTitle) { m_TitleTexts.Set(i_NewTitle); }

    engine::Ref<Level1> m_SquadsLevel;
    StateTexts m_TitleTexts;
};

class IncomeButton final : public PricedButton {
public:
    int Price() const override;

private:
    void EnableHook() override;
    void grant() override;

    engine::Ref<Level1> m_SquadsLevel;
};

class SquadsNextLevelButton final : public CompleteStageButton {
public:
    int Price() const override;

private:
    void EnableHook() override;
    void grant() override;

    engine::Ref<Level1> m_SquadsLevel;
};

namespace Project::Level1Namespace {

/// Its first sale ends the shop's tutorial, and lets videos pay for conversions in every stage.
class ConvertButton final : public ConvertButtonOf<1> {
    void countPurchase() override;
};

}  // namespace Project::Level1Namespace
