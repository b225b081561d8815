#pragma once

#include "engine/scene/Component.h"

namespace engine {
class VirtualCamera;
}

/// Waits for one event of the game while its object is shown.
class TutorialStep : public engine::Component {
public:
    static inline engine::StaticEvent<> OnComplete;

protected:
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void complete() { OnComplete(); }

private:
    void EnableHook() final { Activate(); }
    void DisableHook() final { Deactivate(); }
};

class UnlockFirstMachineStep final : public TutorialStep {
private:
    void Activate() override;
    void Deactivate() override;

    void onUnlockMachine() { complete(); }
};

class PlayMachineStep final : public TutorialStep {
private:
    void Activate() override;
    void Deactivate() override;

    void enterArcadeMachine() { complete(); }
};

/// Points at the converter once the player has claimed what a machine earned.
class ConvertCouponsStep final : public TutorialStep {
public:
    engine::Ref<engine::SceneObject> m_ArrowRoot;
    engine::Ref<engine::VirtualCamera> m_Camera;

private:
    void Activate() override;
    void Deactivate() override;

    void onClaimIncome(int i_Income);
    void show();
    void convertCoupons();

    bool m_isShown = false;
};

/// Points at the counter once a customer waits there.
class ServeCustomersStep final : public TutorialStep {
public:
    engine::Ref<engine::SceneObject> m_ArrowRoot;

private:
    void Activate() override;
    void Deactivate() override;

    void onCustomerApproached();
    void onCustomerServed();
};
