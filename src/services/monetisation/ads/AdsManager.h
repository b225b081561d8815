/*
 * Closes AdsManagerBase into the concrete type its Singleton base names.
 */
#pragma once

#include "services/monetisation/ads/AdsManagerBase.h"

namespace MirvaneSDKSlim {

class AdsManager final : public AdsManagerBase {};

}  // namespace MirvaneSDKSlim
