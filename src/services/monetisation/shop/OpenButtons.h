#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Sdk.h"

namespace MirvaneSDKSlim {
class ExtendedButton;
}

/// Opens the shop. Its mark shows while a time reward waits there.
class OpenShopButton final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_ExclamationMark;

private:
    void EnableHook() override;
    engine::Routine checkTimeReward();

    engine::RoutineHandle m_CheckCoroutine;
};

class OpenOffersButton final : public engine::Component {
private:
    void EnableHook() override;
};
