#pragma once

#include "engine/base/Describe.h"

// The pool's keys. A key's name also names its holder and its objects.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(ePoolType,
    CoinUI, CollectableUI, CollectableEarnMessage, ArcLines, Circles, Level2Line,
    CollectableEarnMessage2, CollectableEarnMessage3, CollectableEarnMessage4,
    Level3Line, Level4Line, Level4ConnectLine, Level3ConnectLine, Level5Line, Level6Line,
    CollectableEarnMessage5, CollectableEarnMessage6,
    CouponItem, CashItem, Token, Customer, FoodItem, Emoji, CollectableEarnMessage1)
// clang-format on
