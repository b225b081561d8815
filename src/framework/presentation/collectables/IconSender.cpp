/*
 * Splits an amount over icons and launches them one after another from a routine. Unsent tracks
 * what no icon carries yet, so an interruption credits that part alone, while landings are counted
 * to find the end of the stream.
 */
#include "framework/presentation/collectables/IconSender.h"

#include "engine/scene/Time.h"
#include "framework/core/Managers.h"
#include "framework/core/sound/HapticManager.h"

namespace MirvaneSDKSlim {

using namespace engine;

void IconSender::StartStream(Stream i_Stream)
{
    // Shared by the routine, the launching list and the icons' callbacks, because icons may land
    // after the routine has ended.
    const auto delivery = std::make_shared<Delivery>(std::move(i_Stream));
    delivery->Unsent = delivery->Amount;
    if (!Owner()->IsActive() || delivery->IconCount <= 0)
        return credit(*delivery);
    m_Launching.push_back(delivery);
    StartRoutine(launch(delivery));
}

Routine IconSender::launch(std::shared_ptr<Delivery> i_Delivery)
{
    Delivery& delivery = *i_Delivery;
    const Action<> landed(this, [this, i_Delivery] { onLanded(*i_Delivery); });
    for (int i = 0; i < delivery.IconCount; ++i) {
        // The last icon takes the remainder: 10 over three icons gives 3, 3 and 4.
        const int value = i + 1 < delivery.IconCount ? delivery.Amount / delivery.IconCount : delivery.Unsent;
        delivery.Launch(value, landed);
        delivery.Unsent -= value;
        ShowUnsent(delivery.Unsent);
        if (const std::optional<float> pause = delivery.PauseAfter(i); pause.has_value())
            co_await Seconds(*pause);
    }
    std::erase(m_Launching, i_Delivery);
}

void IconSender::onLanded(Delivery& io_Delivery)
{
    // Counts landings, not launches, so OnComplete does not run if an icon is cut short.
    const bool isLast = ++io_Delivery.LandedCount == io_Delivery.IconCount;
    if (isLast)
        io_Delivery.OnComplete();
    const auto& haptics = io_Delivery.Haptics;
    if (haptics.IsPlayHapticsOnReceive)
        playHaptics(isLast ? haptics.CompleteHaptics : haptics.ReceivedHaptics, haptics.HapticsCooldown);
}

void IconSender::creditUnsent()
{
    // Launching stops first, so that nothing credited below can still leave on an icon.
    StopRoutines();
    for (const auto& delivery : std::exchange(m_Launching, {}))
        credit(*delivery);
}

void IconSender::credit(const Delivery& i_Delivery)
{
    if (i_Delivery.Unsent > 0)
        i_Delivery.Credit(i_Delivery.Unsent);
}

void IconSender::playHaptics(platform::eHaptic i_Kind, float i_Cooldown)
{
    // One cooldown serves all streams of this sender.
    if (Time::Now() < m_HapticsCooldownEnd)
        return;
    m_HapticsCooldownEnd = Time::Now() + i_Cooldown;
    Managers::Instance()->HapticManager->Haptic(i_Kind);
}

}  // namespace MirvaneSDKSlim
