#pragma once

#include "tools/helpers/decimal/Decimal.h"

/// An amount that is rounded to hundredths when it is made. Writing Value directly does not round.
struct Money {
    static constexpr int c_PLACES = 2;

    Money() = default;
    Money(Decimal i_Value) : Value(NumberExtensions::Rounded(i_Value, c_PLACES)) {}
    operator Decimal() const { return Value; }

    Decimal Value;
};
