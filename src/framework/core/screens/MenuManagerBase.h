#pragma once

#include "framework/core/Singleton.h"
#include "framework/core/screens/MenuScreenBase.h"

namespace MirvaneSDKSlim {

class MenuScreensRefs;

inline namespace MenuManagerV1 {

class MenuManager;

/// Opens and closes screens by the name of their class. An unknown name does nothing.
class MenuManagerBase : public Singleton<MenuManager> {
public:
    engine::Ref<sdk::MenuScreensRefs> MenuScreensRefs;  ///< The registry attaches itself.
    /// The object names of the screens whose open fade has ended, and whose close fade has not. Each stands once.
    std::vector<std::string> OpenedScreens;

    int ExecutionOrder() const override { return eExecutionOrder::MenuManager; }

    void OpenMenuScreen(std::string_view i_MenuScreen);
    void OpenMenuScreen(std::string_view i_MenuScreen, bool i_Animate);
    void CloseMenuScreen(std::string_view i_MenuScreen);
    void CloseMenuScreen(std::string_view i_MenuScreen, bool i_Animate);
    void CloseAll();
    /// Still false right after opening, even without animation.
    bool IsScreenOpened(std::string_view i_MenuScreen) const;

    /// Null when no such screen is registered.
    template <class T>
    T* GetMenuScreen() const
    {
        return dynamic_cast<T*>(findScreen(engine::TypeName(typeid(T))));
    }

    /// Puts every screen in its resting state; none counts as opened afterwards.
    virtual void OnCoreLoop_Reset();

    // Only screens call these.
    virtual void OnMenu_ScreenOpenStart(MenuScreenBase* /*i_Screen*/) {}
    virtual void OnMenu_ScreenOpenEnd(MenuScreenBase* i_Screen);
    virtual void OnMenu_ScreenCloseStart(MenuScreenBase* /*i_Screen*/) {}
    virtual void OnMenu_ScreenCloseEnd(MenuScreenBase* i_Screen);

protected:
    void EnableHook() override;
    void DisableHook() override;

private:
    MenuScreenBase* findScreen(std::string_view i_ClassName) const;
    bool isOpened(const MenuScreenBase& i_Screen) const;
    void forEachScreen(void (MenuScreenBase::*i_Operation)());
};

}  // namespace MenuManagerV1
}  // namespace MirvaneSDKSlim
