#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Sdk.h"

namespace MirvaneSDKSlim {

/// Takes work from any thread and runs it on the main one, in order, in the next frame.
class KeltoMainThreadDispatcher final : public engine::Component {
public:
    /// Throws UsageError while none is registered.
    static KeltoMainThreadDispatcher* Instance();
    static bool Exists();

    void Enqueue(engine::Action<> i_Action);
    /// The delay is in real seconds. The action is lost if this object is deactivated meanwhile.
    void Enqueue(engine::Action<> i_Action, float i_Delay);
    void Enqueue(engine::Routine i_Routine);

private:
    void CreateHook() override;
    void FrameHook() override;

    void onSceneLoaded();
};

}  // namespace MirvaneSDKSlim
