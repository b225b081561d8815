#pragma once

#include "engine/base/Curve.h"
#include "engine/tween/Ease.h"

// The tuning of the hall. Durations are seconds, lengths world units. A Vec2 range may give either end; a Vec2Int
// range never gives its upper end. Functions named after a range draw afresh at each call.

inline constexpr int c_MACHINE_COUNT = 6;
inline constexpr int c_UNLOCK_COUNT = 14;

/// What each kind of activation pad has for itself.
struct PadData {
    float FillDelay = 0;
    float FillDuration = 0;
    float EnterDelay = 0;  ///< From the full ring to the pad's action.
    float DetailedPanelScale = 0;
    float SimplifiedPanelScale = 0;
    engine::Vec2 DetailedPanelSize;  ///< UI units, with the player near.
    engine::Vec2 SimplifiedPanelSize;
};

/// What a customer pays. It grows with the hall.
struct IncomeData {
    int DefaultIncome = 1;
    int IncreaseIncomePeriod = 1;  ///< Unlocks for each step; 0 for no growth.
    int IncreaseValue = 1;
    engine::Curve Probability;  ///< From a random 0 to 1 to a factor of Income.

    int Income() const;
    /// One customer's pay, before the doubled-cash purchase.
    int DrawPay() const;
    void Check(const engine::Json& i_Json) const;
};

struct CustomersSpawningData {
    engine::Vec2 SpawnPeriodRange;
    engine::Curve SpawnProbability;  ///< Over the customers present divided by MaxCustomersAmount.

    int MaxCounterQueueAmount() const;
    int MaxCustomersAmount() const;
    float SpawnPeriod() const;
    void Check(const engine::Json& i_Json) const;
};

struct CharacterData {
    float MoveSpeed = 0;
    float RotationLerp = 0;  ///< The share of the remaining turn taken in one physics step.
};

/// Numbers of the characters' animation variants.
struct AnimationsData {
    int PlayerStandClip = 0;
    int PlayerRunClip = 0;
    int PlayerPlayClip = 0;
    std::vector<int> RunAnimationClips;
    std::vector<int> StandAnimationClips;
    std::vector<int> WalkAnimationClips;
    std::vector<int> PlayAnimationClips;

    int RandomStandClip() const;
    int RandomWalkClip() const;
    int RandomRunClip() const;
    int RandomPlayClip() const;
    void Check(const engine::Json& i_Json) const;
};

struct ArcadeMachineData : PadData {
    engine::Vec2 ActivateDurationRange;  ///< One customer's play.
    int SpawnCoupons = 0;
    engine::Curve SpawnCurve;

    // These serve the pads of every kind.
    float ShowDuration = 0;
    engine::eEase ShowEase{};
    float HideDuration = 0;
    engine::eEase HideEase{};
    engine::Vec3 MachinePanelScale;
    float MachinePanelShowDuration = 0;
    engine::eEase MachinePanelShowEase{};
    float MachinePanelHideDuration = 0;
    engine::eEase MachinePanelHideEase{};
    engine::eEase FillEase{};

    float DetailedIncomeScale = 0;
    float SimplifiedIncomeScale = 0;
    std::vector<int> DefaultIncome;     ///< Coupons for one play, by machine.
    engine::Vec2 AddIncomePeriodRange;  ///< Between two earnings while the player is inside.
    int ShowPopUpThreshold = 0;         ///< A stay no longer than this pays without the pop-up.
    engine::Vec2 PlayMePeriodRange;
    float PlayMeDuration = 0;

    float AddIncomePeriod() const;
    float PlayMePeriod() const;
    void Check(const engine::Json& i_Json) const;
};

struct CouponsConverterData : PadData {
    int RequiredCoupons = 5;   ///< For one unit of cash.
    engine::Curve DelayCurve;  ///< Over the items thrown divided by DelayMaxAmount; multiplies DelayMultipleyer.
    float DelayMultipleyer = 0;
    int DelayMaxAmount = 0;

    void Check(const engine::Json& i_Json) const;
};

struct TokenCounterData : PadData, IncomeData {
    int MaxAmount = 0;
    engine::Vec2 AppearPeriod;
    float DistanceBetweenTokens = 0;
    float GiveTokenPeriod = 0;
};

struct CoinData {
    int ExchangeRate = 1;
    std::vector<int> Value;
};

/// The pickups of one currency.
struct DenominationData {
    int ExchangeRate = 1;
    std::vector<int> Value;  ///< Positive and ascending.

    int GetValue(int i_Id) const { return Value.at(i_Id); }
    void Check(const engine::Json& i_Json) const;
};

struct CouponData : DenominationData {
    /// The largest denomination that fits; the smallest when none does.
    int GetValueId(int i_Price) const;
};

struct CashData : DenominationData {
    std::vector<int> Threshold;  ///< The amount from which each denomination may be used, where thresholds apply.

    int GetValueId(int i_Price, bool i_UseThreshould) const;
    void Check(const engine::Json& i_Json) const;
};

struct TokenData {
    engine::Vec2Int AmountOfTokensPerCustomer;
};

/// How pickups are thrown, and how they and the things handed to customers fly.
struct CommonData {
    engine::Vec2 MinMaxThrowForce;
    engine::Vec2 MinMaxThrowAngle;  ///< Degrees from straight up.
    engine::Vec3 ThrowTorqueMin;
    engine::Vec3 ThrowTorqueMax;
    float CollectScaleDown = 0.7f;
    float CollectDuration = 0;  ///< For each unit of distance, as is the height.
    float CollectHeight = 0;
    engine::Curve CollectCurve;
    engine::eEase CollectEase{};
    float AdditionalGravityForce = 0;

    void Check(const engine::Json& i_Json) const;
};

struct CurrencyData {
    CoinData Coin;
    CouponData Coupon;
    CashData Cash;
    TokenData Token;
    CommonData Common;
};

struct CustomersData {
    struct QueueData {
        float DistanceBetweenCustomers = 0;
    };
    struct MoveData {
        engine::Vec2 StopDistance;  ///< Stop when nearer than x; walk again when farther than y.
    };
    struct WaitData {
        float RotateLerp = 0;
    };
    struct ActionData {
        engine::Vec2Int ActionsAmount;  ///< Plays in one visit.
    };
    struct EmojiData {
        float HappyEmojiProbability = 0;
        engine::Vec2 AngryEmojiPeriodRange;

        float AngryEmojiPeriod() const;
    };

    QueueData Queue;
    MoveData Move;
    WaitData Wait;
    ActionData Action;
    EmojiData Emoji;
};

struct UnlockData : PadData {
    engine::Vec2 SpawnCashPeriod;  ///< Between two chunks of a payment: x at its start, y at full speed.
    int MaxSpawnAmount = 0;        ///< Chunks until full speed.
    engine::Curve JumpScaleDown;
    float JumpDuration = 0;
    engine::Curve JumpCurve;
    float JumpHeight = 0;
    engine::eEase JumpEase{};
    int IncreaseValuePeriod = 1;  ///< Chunks until a chunk grows by one.
    float ScaleOnUnlockDuration = 0;
    std::vector<int> UnlockPrice;

    void Check(const engine::Json& i_Json) const;
};

struct FoodData {
    using FoodProviderData = PadData;

    struct CustomersData : IncomeData {
        engine::Vec2Int GoEatPeriodRange;  ///< Actions between two meals.
        engine::Vec2 ProcessMachineDuration;
        engine::Vec2 EatFoodDurationRange;

        int GoEatPeriod() const;
        float EatFoodDuration() const;
    };

    FoodProviderData FoodProvider;
    CustomersData Customers;
};

struct GlobalMapParameters {
    CustomersSpawningData CustomersSpawning;
    CharacterData Character;
    AnimationsData Animations;
    ArcadeMachineData ArcadeMachine;
    CouponsConverterData CouponsConverter;
    TokenCounterData TokenCounter;
    CurrencyData Currency;
    CustomersData Customers;
    UnlockData Unlock;
    FoodData Food;
};
