#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/presentation/collectables/FlightData.h"

namespace MirvaneSDKSlim {

/// A pooled picture that flies across the UI. Each flight ends in exactly one of Land and FallShort.
class FlyingIcon : public engine::Widget {
protected:
    /// Takes the place and the size of that rectangle, which may be on another canvas.
    void Cover(const engine::RectTransform& i_Start);
    void FlyLinear(const engine::RectTransform& i_Target, const LinearFlightData& i_Path);
    void FlyBurst(const engine::RectTransform& i_Target, const BurstFlightData& i_Path);
    /// An empty flight, for the caller to fill.
    const engine::Sequence& BeginFlight();
    void CutShort() { m_AnimSequence.Kill(); }

    virtual void Land() = 0;
    /// The game was reset or is quitting, or the pool took the icon back.
    virtual void FallShort() {}

private:
    void ParentChangedHook() override { CutShort(); }
    void QuitHook() override { CutShort(); }
    void DestroyHook() override { CutShort(); }

    engine::Tween resize(float i_Side, float i_Seconds, engine::eEase i_Ease) const;
    void appendApproach(const engine::RectTransform& i_Target, const TweenData& i_Timing) const;

    engine::Sequence m_AnimSequence;
    int m_Flight = 0;  ///< Changes when a flight begins and when it lands.
};

}  // namespace MirvaneSDKSlim
