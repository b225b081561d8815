/*
 * Holds the tuning tables for icons that fly to a counter, bursts at the counter and earn
 * messages, with the haptics beside them. Each table maps an animation type to a record, and
 * EntryOrDefault picks the record, so a type without an entry of its own plays as Default. Within
 * a send or receive record, a mode or show setting tells which nested record counts, and the small
 * query methods are the way to ask for it.
 */
#pragma once

#include "engine/base/Curve.h"
#include "framework/presentation/collectables/CollectableType.h"
#include "framework/presentation/collectables/FlightData.h"
#include "platform/device/Haptics.h"

#include <map>

namespace MirvaneSDKSlim::inline Collectable {

/// A table's entry for the key, or its Default entry, which loading guarantees.
template <class Key, class Record>
const Record& EntryOrDefault(const std::map<Key, Record>& i_Table, Key i_Key)
{
    // The result refers into the table, so the table must outlive it and the entry must not be
    // erased meanwhile.
    const auto entry = i_Table.find(i_Key);
    return entry != i_Table.end() ? entry->second : i_Table.at(Key::Default);
}

/// The tuning of the currency display: flying icons, the counters' bursts and earn messages. Durations are seconds.
struct AnimationData {
    /// The pause after each icon of a stream.
    struct Pacing {
        float DelayBetween = 0;
        engine::Curve DelayCurve;  ///< Over the share of the icons that have left; multiplies DelayBetween.

        // The index counts from 0 and i_Count must be above 0. With DelayBetween 0.1 and a curve
        // value of 0.5 at a share of 0.25, the pause after icon 1 of 4 is 0.05 seconds.
        float DelayAfter(int i_Index, int i_Count) const;
    };

    struct SendAnimData {
        enum class eAnimMode { Linear, Burst };

        struct BaseAnimData : Pacing {
            bool IsSpecificAmount = true;  ///< SendAmount icons fly; otherwise one for each ItemCost, up to MaxAmount.
            int SendAmount = 0;
            int ItemCost = 0;
            int MaxAmount = 0;

            // Gives SendAmount unchanged for a specific amount. Otherwise the amount is divided by
            // ItemCost, rounded down and capped, and a result of 0 becomes 1.
            int IconCount(int i_Amount) const;
        };
        // Joins the stream settings, which both modes share, with the flight settings of one mode.
        // Selected returns the shared part only, so code that needs the flight has to go to the
        // mode's own member.
        struct LinearAnimData : BaseAnimData, LinearFlightData {};
        struct BurstAnimData : BaseAnimData, BurstFlightData {};

        eAnimMode AnimMode = eAnimMode::Linear;
        LinearAnimData LinearAnimMode;
        BurstAnimData BurstAnimMode;

        bool isLinearAnimMode() const { return AnimMode == eAnimMode::Linear; }
        bool isBurstAnimMode() const { return AnimMode == eAnimMode::Burst; }
        /// The record that the mode selects.
        const BaseAnimData& Selected() const;
        void Check(const engine::Json& i_Json) const;
    };

    struct ReceiveAnimData {
        enum class eAnimMode { Burst };
        enum class eShowMode { OnIncreaseAmount, OnDecreaseAmount, Both, None };

        struct BaseAnimData : Pacing {
            int ItemCost = 0;  ///< The amount for each icon; 0 shows none.
            int MaxAmount = 15;
        };

        struct BurstAnimData : BaseAnimData, ScatterData {
            float MoveDuration = 0;
            engine::eEase MoveEase{};
            bool IsRotate = false;
            float RotateOffsetMax = 0;
            engine::eEase RotateEase{};
            bool IsScale = false;
            float FinalScale = 0;
            engine::eEase ScaleEase{};
            bool IsFade = false;
            float FinalFadeValue = 0;
            engine::eEase FadeEase{};
        };

        eAnimMode AnimMode = eAnimMode::Burst;
        eShowMode ShowMode = eShowMode::OnIncreaseAmount;
        bool IsPunchIconScale = true;
        BurstAnimData IncreaseAnimMode;
        BurstAnimData DecreaseAnimMode;

        bool isBurstAnimMode() const { return AnimMode == eAnimMode::Burst; }
        bool isShowIncrease() const { return isShown(eShowMode::OnIncreaseAmount); }
        bool isShowDecrease() const { return isShown(eShowMode::OnDecreaseAmount); }
        void Check(const engine::Json& i_Json) const;

    private:
        // Both counts as a match for either change, while None matches neither, because no caller
        // passes it.
        bool isShown(eShowMode i_Change) const
        {
            return isBurstAnimMode() && (ShowMode == i_Change || ShowMode == eShowMode::Both);
        }
    };

    struct EarnMessageAnimData {
        enum class eAnimMode { SimpleText };

        /// Offsets are world units upwards, fades alphas.
        struct SimpleTextAnimData {
            bool IsShowPanel = false;
            bool IsShowText = false;
            engine::Color PanelColor = engine::c_CLEAR;
            // Applied when the rise starts, before the first step reads where it begins.
            float StartScale = 0, StartFade = 0, StartOffset = 0;
            // Scale and fade are the values reached at the end of the step, but an offset is added
            // to where the step began. With StartOffset 0.2, AppearOffset 0.5, MoveOffset 1 and
            // DisappearOffset 0, the message ends 1.7 above its given position.
            float AppearDuration = 0, AppearScale = 0, AppearFade = 0, AppearOffset = 0;
            engine::eEase AppearEase{};
            float MoveDuration = 0, MoveScale = 0, MoveFade = 0, MoveOffset = 0;
            engine::eEase MoveEase{};
            float DisappearDuration = 0, DisappearScale = 0, DisappearFade = 0, DisappearOffset = 0;
            engine::eEase DisappearEase{};
        };

        struct ParticlesData {
            float ItemCost = 0;  ///< The amount for each particle.
            // Caps the particle count; at least one particle is emitted even when the amount is
            // below ItemCost.
            float MaxAmount = 0;
            engine::Vec2 ParticlesLifetime;
            // The bounds of a random size, drawn once for the whole burst.
            engine::Vec2 ParticlesSize;
            engine::Vec2 Speed;
            float SpawnConeAngle = 0;
            float SpawnConeRadius = 0;
            engine::Vec3 SpawnParticlesOffset;
            float SpawnDelay = 0;  ///< Real time.
        };

        eAnimMode AnimMode = eAnimMode::SimpleText;
        SimpleTextAnimData SimpleTextAnimMode;
        // Goes on the canvas group's object and not on the message's own, whose scale the
        // animation overwrites.
        float SizeMultiplier = 1;
        bool IsSpawnParticles = false;
        ParticlesData Particles;

        bool isSimpleText() const { return AnimMode == eAnimMode::SimpleText; }
        void Check(const engine::Json& i_Json) const;
    };

    struct HapticsData {
        bool IsPlayHapticsOnReceive = true;
        platform::eHaptic ReceivedHaptics = platform::eHaptic::Selection;
        platform::eHaptic CompleteHaptics = platform::eHaptic::MediumImpact;
        float HapticsCooldown = 0.05f;
    };

    using SendAnimDataDictionary = std::map<eCollectableSendAnimType, SendAnimData>;
    using ReceiveAnimDataDictionary = std::map<eCollectableReceiveAnimType, ReceiveAnimData>;
    using EarnMessageAnimDataDictionary = std::map<eCollectableEarnMessageAnimType, EarnMessageAnimData>;

    // Has to hold a Default entry, as do the two tables below.
    SendAnimDataDictionary SendAnim;
    ReceiveAnimDataDictionary ReceiveAnim;
    EarnMessageAnimDataDictionary EarnMessageAnim;
    HapticsData Haptics;

    /// Throws DataError.
    static AnimationData Read(const engine::Json& i_Json);
    // Covers the presence of the Default entries; the rules within a record are in that record's
    // own Check.
    void Check(const engine::Json& i_Json) const;
};

}  // namespace MirvaneSDKSlim::inline Collectable
