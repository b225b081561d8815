/*
 * Looks screens up by class name in a registry and passes requests on to them. Opening and closing
 * do not touch the list of opened screens themselves: a screen reports back when its fade ends,
 * and only then is its name added or removed. A reset empties the list directly.
 */
#include "framework/core/screens/MenuManagerBase.h"

#include "framework/core/flow/GameManagerBase.h"
#include "framework/core/screens/MenuScreensRefs.h"
#include "framework/core/utils/CollectionExtensions.h"

namespace MirvaneSDKSlim::inline MenuManagerV1 {

void MenuManagerBase::EnableHook()
{
    GameManagerBase::OnGameReset.Add(this, &MenuManagerBase::OnCoreLoop_Reset);
}

void MenuManagerBase::DisableHook()
{
    GameManagerBase::OnGameReset.Remove(this, &MenuManagerBase::OnCoreLoop_Reset);
}

void MenuManagerBase::OpenMenuScreen(std::string_view i_MenuScreen)
{
    if (MenuScreenBase* screen = findScreen(i_MenuScreen))
        screen->Open();
}

void MenuManagerBase::OpenMenuScreen(std::string_view i_MenuScreen, bool i_Animate)
{
    if (MenuScreenBase* screen = findScreen(i_MenuScreen))
        screen->Open(i_Animate);
}

void MenuManagerBase::CloseMenuScreen(std::string_view i_MenuScreen)
{
    if (MenuScreenBase* screen = findScreen(i_MenuScreen))
        screen->Close();
}

void MenuManagerBase::CloseMenuScreen(std::string_view i_MenuScreen, bool i_Animate)
{
    if (MenuScreenBase* screen = findScreen(i_MenuScreen))
        screen->Close(i_Animate);
}

void MenuManagerBase::CloseAll()
{
    // The parameter type of forEachScreen selects the Close without arguments, which leaves the
    // choice of animation to the screen.
    forEachScreen(&MenuScreenBase::Close);
}

bool MenuManagerBase::IsScreenOpened(std::string_view i_MenuScreen) const
{
    // The argument is a class name while the list holds object names, so the screen has to be
    // found before it can be compared.
    const MenuScreenBase* screen = findScreen(i_MenuScreen);
    return screen && isOpened(*screen);
}

void MenuManagerBase::OnCoreLoop_Reset()
{
    // MenuScreenBase::Reset reports no closing, so the names must be dropped here, even those of
    // screens that stay visible.
    OpenedScreens.clear();
    forEachScreen(&MenuScreenBase::Reset);
}

void MenuManagerBase::OnMenu_ScreenOpenEnd(MenuScreenBase* i_Screen)
{
    if (!isOpened(*i_Screen))
        OpenedScreens.push_back(i_Screen->Name());
}

void MenuManagerBase::OnMenu_ScreenCloseEnd(MenuScreenBase* i_Screen)
{
    std::erase(OpenedScreens, i_Screen->Name());
}

MenuScreenBase* MenuManagerBase::findScreen(std::string_view i_ClassName) const
{
    // There are two ways to null: the name has no entry, or its entry holds no screen.
    const auto* screen = MenuScreensRefs ? MenuScreensRefs->MenuScreenList.Find(i_ClassName) : nullptr;
    return screen ? screen->Get() : nullptr;
}

bool MenuManagerBase::isOpened(const MenuScreenBase& i_Screen) const
{
    return Contains(OpenedScreens, i_Screen.Name());
}

void MenuManagerBase::forEachScreen(void (MenuScreenBase::*i_Operation)())
{
    if (!MenuScreensRefs)
        return;
    for (const auto& [name, screen] : MenuScreensRefs->MenuScreenList)
        if (screen)
            std::invoke(i_Operation, *screen);
}

}  // namespace MirvaneSDKSlim::inline MenuManagerV1
