#pragma once

#include "framework/core/Sdk.h"

namespace MirvaneSDKSlim {
class PoolManager;
}

namespace content {

/// Defines the pools of the flying icons and of the earn messages.
void DefineCurrencyPools(sdk::PoolManager* io_Pool);

}  // namespace content
