#pragma once

#include "framework/core/flow/LevelBase.h"

/// The root component of a machine's stage.
class Level : public sdk::LevelBase {
public:
    /// The lines bought in this stage.
    virtual int Progression() const { return 0; }
};
