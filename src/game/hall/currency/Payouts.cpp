/*
 * Turns a sum into pickups on the floor: a loop asks the denomination data for a piece, throws it
 * through FloorPickups and takes its value off what is left.
 */
#include "game/hall/currency/Payouts.h"

#include "framework/core/storage/StorageManager.h"
#include "game/hall/HallServices.h"
#include "game/hall/currency/FloorPickups.h"

using namespace engine;

namespace hall {
namespace {

int throwItem(sdk::eCollectableType i_Currency, const DenominationData& i_Denominations, int i_ValueId,
              const Vec3& i_From)
{
    FloorPickups::Instance()->Throw({.Currency = i_Currency, .ValueId = i_ValueId, .Position = i_From});
    return i_Denominations.GetValue(i_ValueId);
}

}  // namespace

void PayCash(int i_Amount, const Vec3& i_Feet)
{
    // Rounding up falls out of the loop: a last piece worth more than the rest takes left below 0,
    // which ends it. With pieces of 5 and 20, say, 47 goes out as 20, 20, 5 and 5.
    for (int left = sdk::StorageManager::Instance()->IsX2CashIAP() ? 2 * i_Amount : i_Amount; left > 0;)
        left -= ThrowCash(Tuning().Currency.Cash.GetValueId(left, false), i_Feet + c_UP);
}

void PayCoupons(int i_Amount, const Vec3& i_From)
{
    const CouponData& coupons = Tuning().Currency.Coupon;
    for (int left = i_Amount; left > 0;)
        left -= throwItem(sdk::eCollectableType::Coupon, coupons, coupons.GetValueId(left), i_From);
}

int ThrowCash(int i_ValueId, const Vec3& i_From)
{
    return throwItem(sdk::eCollectableType::Cash, Tuning().Currency.Cash, i_ValueId, i_From);
}

}  // namespace hall
