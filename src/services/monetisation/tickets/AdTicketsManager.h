#pragma once

#include "framework/core/Singleton.h"
#include "framework/core/storage/Stored.h"

/// Offers the gift of tickets at every start until it is claimed.
class AdTicketsManager final : public sdk::Singleton<AdTicketsManager> {
public:
    static inline const sdk::Stored<bool> IsFirstLaunch{"IsFirstLaunch", true};

private:
    void EnableHook() override;
    void DisableHook() override;

    /// A game reset closes every screen, the unclaimed gift among them.
    void onGameReset();
    void offerGift();
};
