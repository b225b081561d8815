#include "game/hall/currency/Payouts.h"

#include "framework/core/storage/StorageManager.h"
#include "game/hall/HallServices.h"
#include "game/hall/currency/CurrencyItem.h"

using namespace engine;

namespace hall {
namespace {

int throwItem(ePoolType i_Type, int i_ValueId, const Vec3& i_From)
{
    auto* item = TakeFromPool(i_Type, i_From)->Get<CurrencyItem>();
    item->Spawn(i_ValueId);
    return item->Value();
}

}  // namespace

void PayCash(int i_Amount, const Vec3& i_Feet)
{
    for (int left = sdk::StorageManager::Instance()->IsX2CashIAP() ? 2 * i_Amount : i_Amount; left > 0;)
        left -= ThrowCash(Tuning().Currency.Cash.GetValueId(left, false), i_Feet + c_UP);
}

void PayCoupons(int i_Amount, const Vec3& i_From)
{
    for (int left = i_Amount; left > 0;)
        left -= throwItem(ePoolType::CouponItem, Tuning().Currency.Coupon.GetValueId(left), i_From);
}

int ThrowCash(int i_ValueId, const Vec3& i_From)
{
    return throwItem(ePoolType::CashItem, i_ValueId, i_From);
}

}  // namespace hall
