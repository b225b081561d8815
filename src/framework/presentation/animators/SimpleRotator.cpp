#include "framework/presentation/animators/SimpleRotator.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace MirvaneSDKSlim {

using namespace engine;

void SimpleRotator::spinIn(eUpdateType i_Hook)
{
    if (i_Hook == UpdateType)
        Owner()->Rotate(RotationVector * Speed * Time::Delta());
}

}  // namespace MirvaneSDKSlim

void SimpleRotatorV2::FrameHook()
{
    Owner()->Rotate(RotationVector * Speed * engine::Time::Delta());
}
