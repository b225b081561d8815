#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace engine {
class Json;
}

// The tuning of what sits on top of the main loop. Durations are seconds.

struct FlyingGiftParameters {
    int TotalCooldown = 0;
    int MoveDuration = 0;         ///< How long the gift stays.
    int PricePerProgression = 0;  ///< Its cash for each line of the current stage.

    void InitNewTimer();
    /// Seconds until the next gift, by the wall clock; 0 or less means due.
    int Cooldown() const;
};

/// Each boost that is used up makes the next of its kind longer and stronger.
struct BoostParameters {
    FlyingGiftParameters FlyingGift;
    float BoostCooldown = 0;
    float IncomeBoostFirstAppearDelay = 0;
    float IncomeBoostIntialDuration = 45;
    float IncomeBoostInitialValue = 2;
    float IncomeBoostValueIncrement = 0.2f;
    float IncomeBoostDurationIncrement = 5;
    float SpeedBoostFirstAppearDelay = 0;
    float SpeedBoostInitialDuration = 45;
    float SpeedBoostInitialValue = 2;
    float SpeedBoostValueIncrement = 0.2f;
    float SpeedBoostDurationIncrement = 5;
    float AppearOffset = 0;  ///< Canvas units from which the buttons slide in.
    float AppearDuration = 0;
    engine::eEase AppearEase{};
    int IncomePerSecondToShowSpeedBoost = 0;
    int IncomePerSecondToShowIncomeBoost = 0;

    // Stored.
    int IncomeBoostWatchedAmount() const;
    int SpeedBoostWatchedAmount() const;
    void SetIncomeBoostWatchedAmount(int i_Amount);
    void SetSpeedBoostWatchedAmount(int i_Amount);

    float IncomeBoostValue() const;
    float IncomeBoostDuration() const;
    float SpeedBoostValue() const;
    float SpeedBoostDuration() const;
};

/// The meter runs from 0 to 1.
struct FeverParameters {
    float FeverIncreaseOnTap = 0;
    float FeverDecreaseSpeed = 0;  ///< Lost in a second.
    float FeverLerp = 0;           ///< The share of the gap to its target that the meter closes in a frame.
    float FeverDuration = 0;
    float ExitFeverDropPercentage = 0.5f;
    float ActivateFeverCameraDuration = 0;
    float ActivateFeverCameraValue = 0;
    float DeactivateFeverCameraDuration = 0;
};

struct UpgradeMachineParameters {
    std::vector<int> UpgradeValue;  ///< The earnings that a machine needs at each level to reach the next.

    /// The last entry serves every higher level.
    int GetUpgradeValue(int i_Id) const;
    void Check(const engine::Json& i_Json) const;
};

struct AdBreakParameters {
    float AdBreakInitialDuration = 0;  ///< Of play before the first break.
    float AdBreakDuration = 0;         ///< Between the later ones.
    float DelayBetweenDecrease = 1;
    int AdBreakTimer = 0;
    engine::Vec3 CountDownStartScale;
    engine::eEase CountDownPunchEase{};
    engine::Vec3 CountDownPunch;
    float CountDownPunchDuration = 0;
    int CountDownPunchViberato = 0;
    float CountDownPunchElisticity = 0;

    /// Cash; it grows with the hall.
    int AddBreakReward() const;
};

struct AdTicketParameters {
    int InitlaAdTicketsAmount = 10;  ///< The gift at the first launch.
};

struct LevelTransitionParameters {
    float MoveDuration = 0;
    engine::Vec3 MoveOffset;
    engine::eEase MoveEase{};
    float AppearDuration = 0;
    engine::eEase AppearEase{};
    float BackgroundTransitionDelay = 0;
    float BackgroundTransitionDuration = 0;
    engine::eEase BackgroundTransitionEase{};
};

struct MiscParameters {
    float DisableSoundPeriod = 0;  ///< After one line's sound, those of others are dropped for this long.
    LevelTransitionParameters LevelTransitions;
};
