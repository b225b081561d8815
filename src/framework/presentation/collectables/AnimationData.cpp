/*
 * Lists the tuning records' members for JSON reading, states what their JSON must contain, and
 * works out the values that depend on several fields. Read builds the whole tree from the
 * described members. The Check methods hold the rules that later lookups and divisions rely on, so
 * a new rule for the data belongs there and not at the place of use.
 */
#include "framework/presentation/collectables/AnimationData.h"

#include "engine/base/Serialize.h"
#include "framework/presentation/collectables/FlightSchema.h"

namespace MirvaneSDKSlim::inline Collectable {

using engine::Json;
using Send = AnimationData::SendAnimData;
using Receive = AnimationData::ReceiveAnimData;
using Message = AnimationData::EarnMessageAnimData;

// Boost.Describe knows only what is listed here: bases in the first pair of parentheses, own
// members in the second. A field added to a record has to be added to its list as well.
BOOST_DESCRIBE_STRUCT(AnimationData::Pacing, (), (DelayBetween, DelayCurve))

BOOST_DESCRIBE_ENUM(Send::eAnimMode, Linear, Burst)
BOOST_DESCRIBE_STRUCT(Send::BaseAnimData, (AnimationData::Pacing), (IsSpecificAmount, SendAmount, ItemCost, MaxAmount))
BOOST_DESCRIBE_STRUCT(Send::LinearAnimData, (Send::BaseAnimData, LinearFlightData), ())
BOOST_DESCRIBE_STRUCT(Send::BurstAnimData, (Send::BaseAnimData, BurstFlightData), ())
BOOST_DESCRIBE_STRUCT(Send, (), (AnimMode, LinearAnimMode, BurstAnimMode))

BOOST_DESCRIBE_ENUM(Receive::eAnimMode, Burst)
BOOST_DESCRIBE_ENUM(Receive::eShowMode, OnIncreaseAmount, OnDecreaseAmount, Both, None)
BOOST_DESCRIBE_STRUCT(Receive::BaseAnimData, (AnimationData::Pacing), (ItemCost, MaxAmount))
BOOST_DESCRIBE_STRUCT(Receive::BurstAnimData, (Receive::BaseAnimData, ScatterData),
                      (MoveDuration, MoveEase, IsRotate, RotateOffsetMax, RotateEase, IsScale, FinalScale, ScaleEase,
                       IsFade, FinalFadeValue, FadeEase))
BOOST_DESCRIBE_STRUCT(Receive, (), (AnimMode, ShowMode, IsPunchIconScale, IncreaseAnimMode, DecreaseAnimMode))

BOOST_DESCRIBE_ENUM(Message::eAnimMode, SimpleText)
BOOST_DESCRIBE_STRUCT(Message::SimpleTextAnimData, (),
                      (IsShowPanel, IsShowText, PanelColor, StartScale, StartFade, StartOffset, AppearDuration,
                       AppearScale, AppearFade, AppearOffset, AppearEase, MoveDuration, MoveScale, MoveFade, MoveOffset,
                       MoveEase, DisappearDuration, DisappearScale, DisappearFade, DisappearOffset, DisappearEase))
BOOST_DESCRIBE_STRUCT(Message::ParticlesData, (),
                      (ItemCost, MaxAmount, ParticlesLifetime, ParticlesSize, Speed, SpawnConeAngle, SpawnConeRadius,
                       SpawnParticlesOffset, SpawnDelay))
BOOST_DESCRIBE_STRUCT(Message, (), (AnimMode, SimpleTextAnimMode, SizeMultiplier, IsSpawnParticles, Particles))

BOOST_DESCRIBE_STRUCT(AnimationData::HapticsData, (),
                      (IsPlayHapticsOnReceive, ReceivedHaptics, CompleteHaptics, HapticsCooldown))
BOOST_DESCRIBE_STRUCT(AnimationData, (), (SendAnim, ReceiveAnim, EarnMessageAnim, Haptics))

float AnimationData::Pacing::DelayAfter(int i_Index, int i_Count) const
{
    // The casts keep the fraction, since integer division would give 0 for every index below the
    // count. With four icons the curve is read at 0, 0.25, 0.5 and 0.75. The count must not be 0.
    return DelayBetween * DelayCurve.Evaluate(static_cast<float>(i_Index) / static_cast<float>(i_Count));
}

// With ItemCost 10 and MaxAmount 15, an amount of 45 gives 4 icons and 200 gives 15. An amount of
// 5 divides to 0 and still sends one icon, as does an ItemCost of 0.
int Send::BaseAnimData::IconCount(int i_Amount) const
{
    if (IsSpecificAmount)
        return SendAmount;
    const int count = ItemCost != 0 ? std::min(i_Amount / ItemCost, MaxAmount) : 0;
    return count != 0 ? count : 1;
}

const Send::BaseAnimData& Send::Selected() const
{
    // The cast gives both branches a common type; the two records are unrelated to each other and
    // the conditional would not compile without it.
    return isBurstAnimMode() ? static_cast<const BaseAnimData&>(BurstAnimMode) : LinearAnimMode;
}

void Send::Check(const Json& i_Json) const
{
    // Only the record that the mode selects is checked, so the other one may stay unfilled.
    const Json& json = i_Json[isBurstAnimMode() ? "BurstAnimMode" : "LinearAnimMode"];
    json.Expect(!Selected().DelayCurve.Keys().empty(), "DelayCurve", "must have keys");
    json.Expect(!Selected().IsSpecificAmount || Selected().SendAmount > 0, "SendAmount", "must be above 0");
}

void Receive::Check(const Json& i_Json) const
{
    // The curve is required only where increases are shown; a ShowMode of None or OnDecreaseAmount
    // passes without it.
    if (isShowIncrease())
        i_Json["IncreaseAnimMode"].Expect(!IncreaseAnimMode.DelayCurve.Keys().empty(), "DelayCurve", "must have keys");
}

void Message::Check(const Json& i_Json) const
{
    i_Json.Expect(i_Json.Find("SimpleTextAnimMode"), "SimpleTextAnimMode", "must be there");
    // The earned amount is divided by this cost when the particles spawn.
    if (IsSpawnParticles)
        i_Json["Particles"].Expect(Particles.ItemCost > 0, "ItemCost", "must be above 0");
}

AnimationData AnimationData::Read(const Json& i_Json)
{
    return engine::FromJson<AnimationData>(i_Json);
}

void AnimationData::Check(const Json& i_Json) const
{
    constexpr std::string_view k_Rule = "must have a Default entry";
    // EntryOrDefault falls back on these entries with at(), which throws if the entry is not
    // there.
    i_Json.Expect(SendAnim.contains(eCollectableSendAnimType::Default), "SendAnim", k_Rule);
    i_Json.Expect(ReceiveAnim.contains(eCollectableReceiveAnimType::Default), "ReceiveAnim", k_Rule);
    i_Json.Expect(EarnMessageAnim.contains(eCollectableEarnMessageAnimType::Default), "EarnMessageAnim", k_Rule);
}

}  // namespace MirvaneSDKSlim::inline Collectable
