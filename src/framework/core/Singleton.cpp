#include "framework/core/Singleton.h"

namespace MirvaneSDKSlim {

void SingletonBase::Claim(engine::Ref<SingletonBase>& io_Holder)
{
    if (io_Holder && io_Holder != this) {
        // Disabled, it cannot answer events beside the true instance for the rest of the frame.
        SetEnabled(false);
        Owner()->Destroy();
        return;
    }
    io_Holder = this;
    if (DontDestroyLoad)
        Owner()->KeepAcrossScenes();
    OnAwakeEvent();
}

}  // namespace MirvaneSDKSlim
