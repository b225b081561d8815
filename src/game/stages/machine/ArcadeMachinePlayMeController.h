#pragma once

#include "engine/scene/Component.h"

enum class eGamePhase;

/// Pops its object, a bubble over a machine in the hall, up now and then. Only one bubble is up at a time.
class ArcadeMachinePlayMeController final : public engine::Component {
public:
    static inline engine::StaticEvent<ArcadeMachinePlayMeController*> OnShown;
    static inline engine::StaticEvent<> OnHide;

private:
    void EnableHook() override;
    void DisableHook() override;

    void onPhaseChanged(eGamePhase i_Phase);
    void startShow();
    void stopShow() { StopRoutine(m_ShowCoroutine); }
    void stopShowFor(ArcadeMachinePlayMeController* i_Controller);
    engine::Routine takeTurn();
    void show();
    void hide();

    engine::RoutineHandle m_ShowCoroutine;
};
