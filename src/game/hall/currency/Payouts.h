#pragma once

#include "engine/base/Math.h"

// Money is paid as pickups, the largest denomination first. A rest below the smallest one is rounded up to it.
namespace hall {

/// What a customer standing there pays; doubled for the owner of the doubled-cash purchase.
void PayCash(int i_Amount, const engine::Vec3& i_Feet);
void PayCoupons(int i_Amount, const engine::Vec3& i_From);
/// One pickup of that denomination. Returns its value.
int ThrowCash(int i_ValueId, const engine::Vec3& i_From);

}  // namespace hall
