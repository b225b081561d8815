#pragma once

#include "framework/core/Sdk.h"
#include "framework/core/screens/MenuScreenBase.h"

/// The transition into a machine and out of it.
class Screen_EnterMachine final : public sdk::MenuScreenBase {
public:
    /// Which way the next opening plays.
    static inline engine::PerRun<bool> IsEnterMachine{false};
};
