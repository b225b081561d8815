#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/presentation/collectables/AnimationData.h"

namespace MirvaneSDKSlim {

/// Splits an amount over a stream of flying icons. Whatever happens to the stream, the amount is credited in full and
/// once: by each icon as its flight ends, and by the sender for the icons that never left.
class IconSender : public engine::Widget {
protected:
    struct Stream {
        int Amount = 0;
        int IconCount = 0;
        /// Starts one icon of that value, with the callback for its landing.
        engine::Action<int, engine::Action<>> Launch;
        /// Seconds to wait after the icon of that index; none lets the next follow in the same frame.
        std::function<std::optional<float>(int)> PauseAfter;
        engine::Action<int> Credit;
        /// Runs when the last icon has landed; not if any of them was cut short.
        engine::Action<> OnComplete;
        AnimationData::HapticsData Haptics;
    };

    void StartStream(Stream i_Stream);
    /// After each launch, with the amount that has yet to leave.
    virtual void ShowUnsent(int /*i_Amount*/) {}

private:
    struct Delivery : Stream {
        int Unsent = 0;
        int LandedCount = 0;
    };

    void DisableHook() override { creditUnsent(); }
    void QuitHook() override { creditUnsent(); }

    engine::Routine launch(std::shared_ptr<Delivery> i_Delivery);
    void onLanded(Delivery& io_Delivery);
    void creditUnsent();
    static void credit(const Delivery& i_Delivery);
    void playHaptics(platform::eHaptic i_Kind, float i_Cooldown);

    std::vector<std::shared_ptr<Delivery>> m_Launching;
    double m_HapticsCooldownEnd = 0;
};

}  // namespace MirvaneSDKSlim
