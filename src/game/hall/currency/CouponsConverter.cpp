/*
 * Exchanges coupons for thrown cash while the pad is active. The panel lets the pad fill only if
 * at least one unit is affordable; once it is full, a routine throws pickups one by one and takes
 * the coupons for each as it goes. Deactivation stops the routine between two throws, and the end
 * of a batch deactivates the pad.
 */
#include "game/hall/currency/CouponsConverter.h"

#include "engine/audio/AudioSource.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/HallServices.h"
#include "game/hall/currency/Payouts.h"

using namespace engine;

namespace {

int affordableUnits()
{
    // Whole division leaves the remainder with the player: 25 coupons at 10 a unit make 2 units,
    // and 5 coupons stay.
    return sdk::StorageManager::Instance()->GetCollectable(sdk::eCollectableType::Coupon) /
           hall::Tuning().CouponsConverter.RequiredCoupons;
}

}  // namespace

const PadData& CouponsConverterPanel::padData() const
{
    return hall::Tuning().CouponsConverter;
}

void CouponsConverterPanel::onActivate()
{
    if (affordableUnits() > 0)
        ActivatePanel::onActivate();
    else
        onDeactivate();
}

void CouponsConverter::ValidateHook()
{
    m_Panel = GetInChildren<CouponsConverterPanel>();
    m_AudioSource = GetInChildren<AudioSource>();
    m_SpawnPoint = Owner()->FindDescendant("Spawn Point");
}

void CouponsConverter::EnableHook()
{
    m_Panel->OnActivateComplete.Add(this, &CouponsConverter::onActivateComplete);
    m_Panel->OnDeactivate.Add(this, &CouponsConverter::onDeactivate);
    m_AudioSource->Stop();
}

void CouponsConverter::DisableHook()
{
    m_Panel->OnActivateComplete.Remove(this, &CouponsConverter::onActivateComplete);
    m_Panel->OnDeactivate.Remove(this, &CouponsConverter::onDeactivate);
}

void CouponsConverter::onActivateComplete()
{
    // Counted afresh, as the balance may have changed while the pad filled. With 0 units the
    // routine throws nothing and goes straight to deactivating the pad.
    const int units = affordableUnits();
    if (units > 0) {
        OnConvert();
        hall::PlayUnlessMuted(m_AudioSource);
    }
    StopRoutine(m_SpawnCoroutine);
    m_SpawnCoroutine = StartRoutine(spawnCash(units));
}

void CouponsConverter::onDeactivate()
{
    StopRoutine(m_SpawnCoroutine);
    m_AudioSource->Stop();
}

Routine CouponsConverter::spawnCash(int i_Units)
{
    const CouponsConverterData& data = hall::Tuning().CouponsConverter;
    for (int thrown = 0; i_Units > 0; ++thrown) {
        // The player may switch effects off in the settings while still on the pad.
        hall::KeepInStepWithEffects(m_AudioSource);
        const int valueId = hall::Tuning().Currency.Cash.GetValueId(i_Units, true);
        const int value = hall::ThrowCash(valueId, m_SpawnPoint->Position());
        // The denomination decides how far the batch advances: with 7 units left, a pickup worth 5
        // leaves 2 and costs 5 times RequiredCoupons.
        i_Units -= value;
        sdk::StorageManager::Instance()->SubtractCollectable(sdk::eCollectableType::Coupon,
                                                             value * data.RequiredCoupons);
        const float share = static_cast<float>(thrown) / static_cast<float>(data.DelayMaxAmount);
        co_await Seconds(data.DelayCurve.Evaluate(share) * data.DelayMultipleyer);
    }
    m_Panel->Deactivate();
}
