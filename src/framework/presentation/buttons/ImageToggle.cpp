/*
 * Keeps one of two image objects active and remembers which, so that Toggle can switch to the
 * other.
 */
#include "framework/presentation/buttons/ImageToggle.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace MirvaneSDKSlim {

using namespace engine;

void ImageToggle::Set(bool i_State)
{
    m_State = i_State;
    OnImage->Owner()->SetActive(i_State);
    OffImage->Owner()->SetActive(!i_State);
}

}  // namespace MirvaneSDKSlim
