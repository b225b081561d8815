/*
 * Adds nothing to AnalyticsManagerBase, and closes the class to derivation.
 */
#pragma once

#include "services/analytics/AnalyticsManagerBase.h"

namespace MirvaneSDKSlim {

class AnalyticsManager final : public AnalyticsManagerBase {};

}  // namespace MirvaneSDKSlim
