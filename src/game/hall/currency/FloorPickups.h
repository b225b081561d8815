#pragma once

#include "engine/base/Math.h"
#include "framework/core/Singleton.h"
#include "framework/core/storage/CollectableType.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

/// Keeps every pickup that lies in the hall in the preference store, each under a key of its own, written in the frame
/// in which it is thrown, comes to rest or is credited: a game ended at any moment finds its money where it lay.
class FloorPickups final : public sdk::Singleton<FloorPickups> {
public:
    struct Pickup {
        sdk::eCollectableType Currency = sdk::eCollectableType::Cash;
        int ValueId = 0;
        engine::Vec3 Position{};
        engine::Quat Rotation{1, 0, 0, 0};
        bool IsAtRest = false;  ///< Else it is thrown again from there.
    };

    static std::string ToText(const Pickup& i_Pickup);
    /// None for a text that is not one of a pickup of a known denomination, somewhere in or near the hall.
    static std::optional<Pickup> FromText(std::string_view i_Text);

    /// Stores a new pickup, and throws it from its place: in this frame while the frame's share of throws lasts, else
    /// in one of the next frames in which the hall is shown. A claim of hundreds thrown at once from one spot would
    /// have them meet each other in every physics step.
    void Throw(const Pickup& i_Pickup);
    /// Stores a new pickup, and returns the number under which it is kept.
    int Keep(const Pickup& i_Pickup);
    void Update(int i_Number, const Pickup& i_Pickup);
    void Forget(int i_Number);

private:
    /// Throws back in what was stored, and lets go of what cannot be read.
    void StartHook() override;
    void FrameHook() override;

    void take(int i_Number);
    void throwKept(int i_Number, const Pickup& i_Pickup);
    bool takeThrow();

    std::vector<bool> m_IsTaken;                   ///< By number.
    std::deque<std::pair<int, Pickup>> m_Waiting;  ///< Kept, and thrown in this order.
    int64_t m_ThrowFrame = -1;
    int m_FrameThrows = 0;
};
