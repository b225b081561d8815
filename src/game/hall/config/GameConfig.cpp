/*
 * Tells Boost.Describe which fields the tuning structs have, then uses those descriptions to fill
 * a GameConfig from JSON. The member names serve as the JSON keys, odd spellings included, so
 * renaming a member here and in its struct also changes the key that the asset must use. Read
 * first lays the JSON over the defaults, then walks the same descriptions again to insist on the
 * groups that carry rules, and last lets the HUD and the line tables catch up with the new values.
 * Load feeds it the asset and adds the animation data from a second one.
 */
#include "game/hall/config/GameConfig.h"

#include "engine/base/Files.h"
#include "engine/base/Serialize.h"
#include "framework/core/config/ConfigSchema.h"
#include "framework/presentation/collectables/AnimationData.h"
#include "game/stages/LevelManager.h"

using namespace engine;

// The hall.
BOOST_DESCRIBE_STRUCT(PadData, (),
                      (FillDelay, FillDuration, EnterDelay, DetailedPanelScale, SimplifiedPanelScale, DetailedPanelSize,
                       SimplifiedPanelSize))
BOOST_DESCRIBE_STRUCT(IncomeData, (), (DefaultIncome, IncreaseIncomePeriod, IncreaseValue, Probability))
BOOST_DESCRIBE_STRUCT(CustomersSpawningData, (), (SpawnPeriodRange, SpawnProbability))
BOOST_DESCRIBE_STRUCT(CharacterData, (), (MoveSpeed, RotationLerp))
BOOST_DESCRIBE_STRUCT(AnimationsData, (),
                      (PlayerStandClip, PlayerRunClip, PlayerPlayClip, RunAnimationClips, StandAnimationClips,
                       WalkAnimationClips, PlayAnimationClips))
BOOST_DESCRIBE_STRUCT(ArcadeMachineData, (PadData),
                      (ActivateDurationRange, SpawnCoupons, SpawnCurve, ShowDuration, ShowEase, HideDuration, HideEase,
                       MachinePanelScale, MachinePanelShowDuration, MachinePanelShowEase, MachinePanelHideDuration,
                       MachinePanelHideEase, FillEase, DetailedIncomeScale, SimplifiedIncomeScale, DefaultIncome,
                       AddIncomePeriodRange, ShowPopUpThreshold, PlayMePeriodRange, PlayMeDuration))
BOOST_DESCRIBE_STRUCT(CouponsConverterData, (PadData), (RequiredCoupons, DelayCurve, DelayMultipleyer, DelayMaxAmount))
BOOST_DESCRIBE_STRUCT(TokenCounterData, (PadData, IncomeData),
                      (MaxAmount, AppearPeriod, DistanceBetweenTokens, GiveTokenPeriod))
BOOST_DESCRIBE_STRUCT(CoinData, (), (ExchangeRate, Value))
BOOST_DESCRIBE_STRUCT(DenominationData, (), (ExchangeRate, Value))
BOOST_DESCRIBE_STRUCT(CouponData, (DenominationData), ())
BOOST_DESCRIBE_STRUCT(CashData, (DenominationData), (Threshold))
BOOST_DESCRIBE_STRUCT(TokenData, (), (AmountOfTokensPerCustomer))
BOOST_DESCRIBE_STRUCT(CommonData, (),
                      (MinMaxThrowForce, MinMaxThrowAngle, ThrowTorqueMin, ThrowTorqueMax, CollectScaleDown,
                       CollectDuration, CollectHeight, CollectCurve, CollectEase, AdditionalGravityForce))
BOOST_DESCRIBE_STRUCT(CurrencyData, (), (Coin, Coupon, Cash, Token, Common))
BOOST_DESCRIBE_STRUCT(CustomersData::QueueData, (), (DistanceBetweenCustomers))
BOOST_DESCRIBE_STRUCT(CustomersData::MoveData, (), (StopDistance))
BOOST_DESCRIBE_STRUCT(CustomersData::WaitData, (), (RotateLerp))
BOOST_DESCRIBE_STRUCT(CustomersData::ActionData, (), (ActionsAmount))
BOOST_DESCRIBE_STRUCT(CustomersData::EmojiData, (), (HappyEmojiProbability, AngryEmojiPeriodRange))
BOOST_DESCRIBE_STRUCT(CustomersData, (), (Queue, Move, Wait, Action, Emoji))
BOOST_DESCRIBE_STRUCT(UnlockData, (PadData),
                      (SpawnCashPeriod, MaxSpawnAmount, JumpScaleDown, JumpDuration, JumpCurve, JumpHeight, JumpEase,
                       IncreaseValuePeriod, ScaleOnUnlockDuration, UnlockPrice))
BOOST_DESCRIBE_STRUCT(FoodData::CustomersData, (IncomeData),
                      (GoEatPeriodRange, ProcessMachineDuration, EatFoodDurationRange))
BOOST_DESCRIBE_STRUCT(FoodData, (), (FoodProvider, Customers))
BOOST_DESCRIBE_STRUCT(GlobalMapParameters, (),
                      (CustomersSpawning, Character, Animations, ArcadeMachine, CouponsConverter, TokenCounter,
                       Currency, Customers, Unlock, Food))

// The stages.
namespace Project {
// Boost.Describe finds a description by argument-dependent lookup, so the macro has to stand in
// the namespace of the type it describes. Placed outside Project, these would not be found.
BOOST_DESCRIBE_STRUCT(LineDataBase, (), (m_Level, m_Color, m_Sound, m_Pitch))
BOOST_DESCRIBE_STRUCT(Level2Namespace::LineData, (LineDataBase), (m_LineLength, m_Speed, m_MaxAngle))
BOOST_DESCRIBE_STRUCT(Level3Namespace::LineData, (LineDataBase), (m_DVDColor, K, M))
BOOST_DESCRIBE_STRUCT(Level6Namespace::LineData, (LineDataBase), (m_LineLength, m_Speed))
}  // namespace Project
// The second argument lists the bases and the third the type's own members. The shared columns are
// therefore described once, here, and each table below names LineTableBase as its base. A table
// that left the base out would lose these fields from its description, although the C++ type still
// has them.
BOOST_DESCRIBE_STRUCT(LineTableBase, (), (Amount, ColorGradient, AudioClips, IncomePerLevel, IncomePerUpgrade))
BOOST_DESCRIBE_STRUCT(PendulumTable, (LineTableBase),
                      (Data, SpeedRange, SpeedCurve, LengthRange, LengthCurve, MaxAngleRange, MaxAngleCurve))
BOOST_DESCRIBE_STRUCT(LogoTable, (LineTableBase), (Data, GlobalPeriod, Height, Width, K_Range, M_Range))
BOOST_DESCRIBE_STRUCT(DiameterTable, (LineTableBase), (Data, Offsets, Speeds))
BOOST_DESCRIBE_STRUCT(OscillatorTable, (LineTableBase), (Data, SpeedRange, SpeedCurve, MoveDistance))
BOOST_DESCRIBE_STRUCT(PriceData, (), (PriceCurve, MinPrice, MaxPrice, MaxLevel))
BOOST_DESCRIBE_STRUCT(EconomyParameters, (), (AddLinePrice, IncomePrice, ConvertPrice, NextLevelPrice))
BOOST_DESCRIBE_STRUCT(StageMultipliers, (), (PricesMultiplier, IncomeMultiplier))
BOOST_DESCRIBE_STRUCT(LineStageMisc, (StageMultipliers), (MinMaxSpeedScaler))
BOOST_DESCRIBE_STRUCT(OscillatorStageMisc, (LineStageMisc),
                      (IncomeMessageOffsetDown, FadeColor, FadeInDuration, FadeInEase, FadeOutDuration, ColorAlpha,
                       FadeOutEase, LineWidthDuration, LineWidthEase, LineWidth, LineWidthInactive,
                       LineWidthDurationInactive, LineWidthEaseInactive))
BOOST_DESCRIBE_STRUCT(Level1Parameters, (), (MinMaxSpeedScaler, Economy, Misc))
BOOST_DESCRIBE_STRUCT(Level2Parameters, (), (Data, Economy, Misc))
BOOST_DESCRIBE_STRUCT(Level3Parameters, (), (Data, Economy, Misc))
BOOST_DESCRIBE_STRUCT(Level5Parameters, (), (Data, Economy, Misc))
BOOST_DESCRIBE_STRUCT(Level6Parameters, (), (Data, Economy, Misc))

// The features.
BOOST_DESCRIBE_STRUCT(FlyingGiftParameters, (), (TotalCooldown, MoveDuration, PricePerProgression))
BOOST_DESCRIBE_STRUCT(BoostParameters, (),
                      (FlyingGift, BoostCooldown, IncomeBoostFirstAppearDelay, IncomeBoostIntialDuration,
                       IncomeBoostInitialValue, IncomeBoostValueIncrement, IncomeBoostDurationIncrement,
                       SpeedBoostFirstAppearDelay, SpeedBoostInitialDuration, SpeedBoostInitialValue,
                       SpeedBoostValueIncrement, SpeedBoostDurationIncrement, AppearOffset, AppearDuration, AppearEase,
                       IncomePerSecondToShowSpeedBoost, IncomePerSecondToShowIncomeBoost))
BOOST_DESCRIBE_STRUCT(FeverParameters, (),
                      (FeverIncreaseOnTap, FeverDecreaseSpeed, FeverLerp, FeverDuration, ExitFeverDropPercentage,
                       ActivateFeverCameraDuration, ActivateFeverCameraValue, DeactivateFeverCameraDuration))
BOOST_DESCRIBE_STRUCT(UpgradeMachineParameters, (), (UpgradeValue))
BOOST_DESCRIBE_STRUCT(AdBreakParameters, (),
                      (AdBreakInitialDuration, AdBreakDuration, DelayBetweenDecrease, AdBreakTimer, CountDownStartScale,
                       CountDownPunchEase, CountDownPunch, CountDownPunchDuration, CountDownPunchViberato,
                       CountDownPunchElisticity))
BOOST_DESCRIBE_STRUCT(AdTicketParameters, (), (InitlaAdTicketsAmount))
BOOST_DESCRIBE_STRUCT(LevelTransitionParameters, (),
                      (MoveDuration, MoveOffset, MoveEase, AppearDuration, AppearEase, BackgroundTransitionDelay,
                       BackgroundTransitionDuration, BackgroundTransitionEase))
BOOST_DESCRIBE_STRUCT(MiscParameters, (), (DisableSoundPeriod, LevelTransitions))
BOOST_DESCRIBE_STRUCT(GamePlayVariablesEditor, (),
                      (GlobalMap, Level1, Level2, Level3, Level4, Level5, Level6, Fever, AdBreak, Boost, UpgradeMachine,
                       Misc, AdTickets, m_AddLinePrice, m_AddSquadPrice, m_IncomeLevelPrice, m_SquadNextLevelPrice,
                       m_AmountToMerge, m_CoinsPerLine, m_LineTimeOffset, m_TapMultiplier, m_SpeedLevelFactor,
                       m_CirclePrice, m_GatePrice, m_CirclesNextLevelPrice, m_CircleEarning, m_XCoordinateRange,
                       m_YCoordinateRange))

// The other groups.
BOOST_DESCRIBE_STRUCT(LevelsVariablesEditor, (), (Levels))
BOOST_DESCRIBE_STRUCT(EnterMachineData, (),
                      (ShowCircleSize, EnterDuration, EnterFadeDuration, EnterBlackScreenDuration, EnterEase,
                       EnterFadeEase, ExitDuration, ExitFadeDuration, ExitEase, ExitFadeEase, ExitFadeDuration2,
                       ExitFadeEase2, ReturnCameraBackDelay))
BOOST_DESCRIBE_STRUCT(MenuVariablesEditor, (sdk::MenuVariablesEditorBase),
                      (ScreenFadeInDuration, ScreenFadeOutDuration, EnterMachine))
BOOST_DESCRIBE_STRUCT(SFXData, (), (Clip, Volume, Pitch, m_IsWorldPosition, m_WorldPosition))
BOOST_DESCRIBE_STRUCT(SFXDataCategory, (), (Clips))
BOOST_DESCRIBE_STRUCT(SoundParametersEditor, (),
                      (Steps, ArcadeMachineEnter, ArcadeMachineExit, CashItemLandOnUnlocking, UnlockMachine, HitDoors,
                       CustomerServed, CollectCash, CollectCoupon, ConvertCoupons, CustomerHappy, CustomerAngry,
                       ArcadeMachineWorking, FoodMachineWorking, CovertMachineWorking, FoodMachineGivesFood,
                       EatingSound))
BOOST_DESCRIBE_ENUM(TimeRewardData::eType, Ticket, Cash)
BOOST_DESCRIBE_STRUCT(TimeRewardData, (), (Id, Type, Value, CooldownToActivate))
BOOST_DESCRIBE_STRUCT(TimeRewardParameters, (), (TimeRewards))
BOOST_DESCRIBE_STRUCT(ShopParameters, (), (TimeReward))
BOOST_DESCRIBE_STRUCT(GameConfig, (sdk::GameConfigBase),
                      (Debug, Input, GamePlay, Levels, HUD, Menus, Player, Camera, Sounds, Haptics, Shop))

namespace {

// Tells whether a group, or a described field at whatever depth below it, has a Check.
// UpgradeMachineParameters has one, so the answer is true for it, and hence also for the GamePlay
// group that holds it. FeverParameters has no Check and holds only floats, so it gives false and
// may be left out of the JSON.
template <class Group>
bool hasRules(const Group& i_Group)
{
    // This only asks whether the call would compile; Check is not run here. As i_Group is const, a
    // Check that is not a const method would not count, and its group would silently stop being
    // required.
    bool isRuled = requires(const Json& i_Json)
    {
        i_Group.Check(i_Json);
    };
    // The test has to be made at compile time, because a plain float or a vector has no
    // description for ForEachField to walk. For such a type the recursion ends here with the
    // answer from above.
    if constexpr (DescribedRecord<Group>)
        ForEachField(i_Group, [&](std::string_view, const auto& i_Field) { isRuled |= hasRules(i_Field); });
    return isRuled;
}

// A group that is left out is never checked, and the defaults of those with rules do not keep them.
template <class Group>
void requireGroupsWithRules(const Json& i_Json, const Group& i_Group)
{
    // Goes down the config and the JSON side by side, one level at a time. The outermost group is
    // not itself tested for rules; only its fields are.
    if constexpr (DescribedRecord<Group>) {
        ForEachField(i_Group, [&](std::string_view i_Name, const auto& i_Field) {
            // Looking the name up in the JSON is the only demand made here, and it is made just
            // for groups with rules. For UpgradeMachine the path is GamePlay first, then
            // UpgradeMachine inside it; the walk then stops, since a list of ints has no rules.
            // The values themselves are not judged here.
            if (hasRules(i_Field))
                requireGroupsWithRules(i_Json[i_Name], i_Field);
        });
    }
}

}  // namespace

void LevelsVariablesEditor::Check(const Json& i_Json) const
{
    // Levels is empty by default, so the defaults alone would fail this rule whenever there is a
    // machine, and the group has to be in the JSON. Names beyond the machine count are accepted.
    // std::ssize gives a signed size, which keeps the comparison with the count free of a signed
    // and unsigned mix.
    i_Json.Expect(std::ssize(Levels) >= c_MACHINE_COUNT, "Levels", "must name a stage for every machine");
}

std::vector<std::string> LevelsVariablesEditor::levelNames() const
{
    return LevelManager::Instance()->LevelNames();
}

void GameConfig::Load()
{
    // Read comes first, so if it throws, the animation data is left as it was. If the second asset
    // is the one that fails, the tuning has already been replaced, as nothing is rolled back.
    Read(Assets::LoadJson(k_Asset));
    // Each load makes a new object instead of changing the old one, so whoever still shares the
    // previous pointer goes on seeing the previous data.
    HUD.AnimationData =
        std::make_shared<sdk::AnimationData>(sdk::AnimationData::Read(Assets::LoadJson("config/AnimationData.json")));
}

// Works on JSON from whatever source, as only Load touches the assets. Fields are written straight
// into this object, so when a required group turns out to be missing, the values read before that
// stay in place.
void GameConfig::Read(const Json& i_Json)
{
    ReadJson(i_Json, *this);
    // This needs a pass of its own: the rules of a group run when the group is read, so one that
    // is absent would slip through with defaults that break them, such as an empty UpgradeValue.
    requireGroupsWithRules(i_Json, *this);
    // These two steps come after the read so that they work from the values in the JSON and not
    // from the defaults. Code that changes the tuning by another route has to repeat them itself.
    HUD.onValueChanged();
    GamePlay.CompleteLineTables();
}
