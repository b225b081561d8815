/*
 * Applies the culture named in the settings once, when the component is created.
 */
#include "framework/presentation/layout/CultureInfoManager.h"

#include "engine/base/Format.h"
#include "framework/core/ExecutionOrder.h"
#include "framework/core/config/GameSettings.h"

namespace MirvaneSDKSlim {

using namespace engine;

int CultureInfoManager::ExecutionOrder() const
{
    return eExecutionOrder::CultureInfoManager;
}

void CultureInfoManager::CreateHook()
{
    // With SetSpecificCulture off, the current culture stays as it is; with it on, CultureName
    // must be one that Find knows.
    const GeneralEditor& general = GameSettings::Instance()->General;
    if (general.SetSpecificCulture)
        Culture::SetCurrent(Culture::Find(general.CultureName).value());
}

}  // namespace MirvaneSDKSlim
