#pragma once

#include "framework/core/storage/CollectableType.h"

namespace MirvaneSDKSlim::inline Collectable {

// The keys of AnimationData's three tables.
BOOST_DEFINE_ENUM_CLASS(eCollectableSendAnimType, Default, Level_Complete_Claim, Level_Complete_No_Thanks, Solo_Coupon)
BOOST_DEFINE_ENUM_CLASS(eCollectableReceiveAnimType, Default, Coupon)
BOOST_DEFINE_ENUM_CLASS(eCollectableEarnMessageAnimType, Default, Level2, Level3, Level4, Level5, Level6, Currency,
                        Level1)

}  // namespace MirvaneSDKSlim::inline Collectable
