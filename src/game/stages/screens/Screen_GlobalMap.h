#pragma once

#include "framework/core/Sdk.h"
#include "framework/core/screens/MenuScreenBase.h"

/// The buttons that are shown in the hall.
class Screen_GlobalMap final : public sdk::MenuScreenBase {};
