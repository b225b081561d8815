#pragma once

#include "engine/base/Describe.h"
#include "framework/core/Sdk.h"

namespace MirvaneSDKSlim::inline Collectable {

/// The currencies. Each is stored under its name.
enum class eCollectableType { Coin1, Coupon, Cash, Coin2, Coin3, Coin4, Coin5, Coin6, AdTicket };
BOOST_DESCRIBE_ENUM(eCollectableType, Coin1, Coupon, Cash, Coin2, Coin3, Coin4, Coin5, Coin6, AdTicket)

}  // namespace MirvaneSDKSlim::inline Collectable
