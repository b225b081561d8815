/*
 * Keeps two separate collections of the menu screens: a dictionary by class name, filled when the
 * component is created, and a plain list, filled on demand. HideAllScreens walks the list alone,
 * so it does nothing while that list is empty.
 */
#include "framework/core/screens/MenuScreensRefs.h"

#include "framework/core/screens/MenuManager.h"
#include "framework/core/utils/CollectionExtensions.h"

namespace MirvaneSDKSlim {

void MenuScreensRefs::CreateHook()
{
    MenuManager::Instance()->MenuScreensRefs = this;
    for (MenuScreenBase* screen : Owner()->GetAllInChildren<MenuScreenBase>())
        AddScreen(engine::TypeName(typeid(*screen)), screen);
}

void MenuScreensRefs::AddScreen(std::string i_Name, MenuScreenBase* i_MenuScreenBase)
{
    if (!MenuScreenList.ContainsKey(i_Name))
        MenuScreenList.Add(std::move(i_Name), i_MenuScreenBase);
}

void MenuScreensRefs::reloadScreensList()
{
    // Emptied first, so that a repeated call does not list a screen twice.
    ScreensList.clear();
    for (engine::SceneObject* child : Owner()->Children())
        AddIfNotNull(ScreensList, child->Get<MenuScreenBase>());
}

void MenuScreensRefs::HideAllScreens()
{
    for (const auto& screen : ScreensList)
        screen->Owner()->SetActive(false);
}

}  // namespace MirvaneSDKSlim
