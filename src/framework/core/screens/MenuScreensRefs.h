#pragma once

#include "engine/scene/Component.h"
#include "framework/core/ExecutionOrder.h"
#include "framework/core/utils/SerializedDictionary.h"

namespace MirvaneSDKSlim {

class MenuScreenBase;

/// Sits on the screens' common parent, and registers every screen below it under the name of its class.
class MenuScreensRefs final : public engine::Component {
public:
    std::vector<engine::Ref<MenuScreenBase>> ScreensList;  ///< Filled only by reloadScreensList.
    SerializedDictionary<std::string, engine::Ref<MenuScreenBase>> MenuScreenList;

    int ExecutionOrder() const override { return eExecutionOrder::MenuScreenRef; }

    /// A name that is taken keeps its screen.
    void AddScreen(std::string i_Name, MenuScreenBase* i_MenuScreenBase);

    /// Lists the screens on the direct children.
    void reloadScreensList();
    /// Deactivates the screens of ScreensList.
    void HideAllScreens();

private:
    void CreateHook() override;
};

}  // namespace MirvaneSDKSlim
