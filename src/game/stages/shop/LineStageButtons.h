#pragma once

#include "game/hall/config/StageParameters.h"
#include "game/stages/shop/ConvertButton.h"

// The shops of the line stages differ only in the prices that they read, and in having events of their own. Each
// OnPurchase is raised once for a purchase, however it was paid, before the new price is shown and the coins are taken.

namespace Project {

/// The prices of the stage design with that number, from 1 to 6.
const EconomyParameters& EconomyOf(int i_Design);

/// Sells what the listener of its event gives.
template <int Design, int (EconomyParameters::*CurrentPrice)() const>
class AnnouncingButton final : public PricedButton {
public:
    static inline engine::StaticEvent<> OnPurchase;

    int Price() const override { return (EconomyOf(Design).*CurrentPrice)(); }

private:
    void grant() override { OnPurchase(); }
};

template <int Design>
using LineButtonOf = AnnouncingButton<Design, &EconomyParameters::CurrentAddLinePrice>;

template <int Design>
using IncomeButtonOf = AnnouncingButton<Design, &EconomyParameters::CurrentIncomePrice>;

template <int Design>
class ConvertButtonOf : public ConvertButtonBase {
public:
    static inline engine::StaticEvent<> OnPurchase;

    int Price() const final { return EconomyOf(Design).CurrentConvertPrice(); }

private:
    void announce() final { OnPurchase(); }
};

template <int Design>
class NextLevelButtonOf final : public CompleteStageButton {
public:
    static inline engine::StaticEvent<> OnPurchase;  ///< Never raised: listen to the level's completion.

    int Price() const override { return EconomyOf(Design).CurrentNextLevelPrice(); }
};

namespace Level2Namespace {
using LineButton = LineButtonOf<2>;
using IncomeButton = IncomeButtonOf<2>;
using ConvertButton = ConvertButtonOf<2>;
using NextLevelButton = NextLevelButtonOf<2>;
}  // namespace Level2Namespace

namespace Level3Namespace {
using LineButton = LineButtonOf<3>;
using IncomeButton = IncomeButtonOf<3>;
using ConvertButton = ConvertButtonOf<3>;
using NextLevelButton = NextLevelButtonOf<3>;
}  // namespace Level3Namespace

namespace Level4Namespace {
using LineButton = LineButtonOf<4>;
using IncomeButton = IncomeButtonOf<4>;
using ConvertButton = ConvertButtonOf<4>;
using NextLevelButton = NextLevelButtonOf<4>;
}  // namespace Level4Namespace

namespace Level5Namespace {
using LineButton = LineButtonOf<5>;
using IncomeButton = IncomeButtonOf<5>;
using ConvertButton = ConvertButtonOf<5>;
using NextLevelButton = NextLevelButtonOf<5>;
}  // namespace Level5Namespace

namespace Level6Namespace {
using LineButton = LineButtonOf<6>;
using IncomeButton = IncomeButtonOf<6>;
using ConvertButton = ConvertButtonOf<6>;
using NextLevelButton = NextLevelButtonOf<6>;
}  // namespace Level6Namespace

}  // namespace Project
