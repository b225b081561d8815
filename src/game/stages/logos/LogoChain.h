#pragma once

#include "game/stages/lines/ConnectLine.h"

namespace Project::Level3Namespace {

/// Follows after the clock has ticked, so it never lags.
class ConnectLine final : public ConnectLineBase {
public:
    void Initialize(LineBase* i_Line1, LineBase* i_Line2) override;

private:
    void LateFrameHook() override { follow(); }
};

/// Chains the logos of each segment in level order, a second after the stage is rebuilt.
class ConnectLineController final : public ConnectLineControllerBase {
public:
    ConnectLineController() : ConnectLineControllerBase(ePoolType::Level3ConnectLine) {}

private:
    void EnableHook() override;
    void DisableHook() override;

    void onLevelLoaded();
    void onCircleAdded(LineBase* i_Line);
    void connectCirclesWithinSameSegment();
};

}  // namespace Project::Level3Namespace
