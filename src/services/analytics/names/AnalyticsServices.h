#pragma once

#include "engine/base/Describe.h"

namespace MirvaneSDKSlim::Analytics {

enum class eAnalyticsServices { GameAnalytics = 1, AppMetrica = 2, AppsFlyer = 4, Facebook = 8 };
BOOST_DESCRIBE_ENUM(eAnalyticsServices, GameAnalytics, AppMetrica, AppsFlyer, Facebook)

/// A publishing partner may want its own names for the same events.
enum class ePartners { Pelgra = 1 };
BOOST_DESCRIBE_ENUM(ePartners, Pelgra)

}  // namespace MirvaneSDKSlim::Analytics
