#include "tools/debug/panels/FPSCounterVisualizer.h"

#include "engine/scene/SceneObject.h"
#include "game/hall/config/GameConfig.h"

void FPSCounterVisualizer::CreateHook()
{
    ToggleButton->OnClick.Add(this, [this] { FPSObject->SetActive(!FPSObject->IsActiveSelf()); });
}

void FPSCounterVisualizer::FrameHook()
{
    const bool isWanted = GameConfig::Instance()->Debug.ShowFPSCounter();
    ToggleButton->Owner()->SetActive(isWanted);
    if (!isWanted)
        FPSObject->SetActive(false);
}
