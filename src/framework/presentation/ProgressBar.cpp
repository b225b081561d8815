#include "framework/presentation/ProgressBar.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace MirvaneSDKSlim {

using namespace engine;

void ProgressBar::Open()
{
    Owner()->SetActive(true);
}

void ProgressBar::Close()
{
    Owner()->SetActive(false);
}

void ProgressBar::SetProgress(float i_Progress)
{
    ProgressBarImage->SetFillAmount(InvertProgress ? 1 - i_Progress : i_Progress);
}

}  // namespace MirvaneSDKSlim
