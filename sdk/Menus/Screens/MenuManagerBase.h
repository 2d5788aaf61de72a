#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "sdk/Foundation/ExecutionOrder.h"
#include "sdk/Foundation/Singleton.h"
#include "sdk/Foundation/SingletonTypeName.h"

namespace BrindleSDKSlim {

class MenuScreenBase;
class MenuScreensRefs;

// Opens and closes the registered screens by class name, keeps the names of the screens that
// are fully open, and resets every screen on a game reset.
class MenuManagerBase : public Singleton<MenuManagerBase> {
 public:
  // Set by the registry when it wakes.
  Engine::Ref<BrindleSDKSlim::MenuScreensRefs> MenuScreensRefs;
  // Scene-object names of the screens whose opening has completed and whose closing has not.
  std::vector<std::string> OpenedScreens;

  int GetExecutionOrder() const override { return eExecutionOrderBase::MenuManager; }

  // Unknown names, and every request before the registry has woken, do nothing.
  void OpenMenuScreen(const std::string& i_MenuScreen);
  void OpenMenuScreen(const std::string& i_MenuScreen, bool i_Animate);
  void CloseMenuScreen(const std::string& i_MenuScreen);
  void CloseMenuScreen(const std::string& i_MenuScreen, bool i_Animate);
  void CloseAll();
  // False for a name that is not registered.
  bool IsScreenOpened(const std::string& i_MenuScreen) const;
  // The screen registered under the name of class T, or null.
  template <typename T>
  T* GetMenuScreen() const {
    return dynamic_cast<T*>(FindScreen(SingletonTypeName(typeid(T))));
  }

  virtual void OnCoreLoop_Reset();
  virtual void OnMenu_ScreenOpenStart(MenuScreenBase& i_MenuScreen);
  virtual void OnMenu_ScreenOpenEnd(MenuScreenBase& i_MenuScreen);
  virtual void OnMenu_ScreenCloseStart(MenuScreenBase& i_MenuScreen);
  virtual void OnMenu_ScreenCloseEnd(MenuScreenBase& i_MenuScreen);

 protected:
  void OnEnableEvent() override;
  void OnDisableEvent() override;

 private:
  MenuScreenBase* FindScreen(const std::string& i_Name) const;

  Engine::SubscriptionSet m_ResetSubscription;
};

}  // namespace BrindleSDKSlim
