#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Engine {
class Text;
}

namespace BrindleSDKSlim {
class ExtendedButton;
}

namespace Popfall {

class EconomyHandler;
class Level;

// A purchase button of the merge screen: shows the next price, refreshes whenever money or the
// current board changes, and buys through the economy on a click.
class BuyButton : public Engine::Component {
 public:
  BrindleSDKSlim::ExtendedButton* Button() const { return m_BuyButton.Get(); }
  Engine::Text* PriceText() const { return m_PriceText.Get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void SetRefs();
  virtual void UpdateButton() = 0;
  virtual void Buy() = 0;

 protected:
  // The economy, the storage and the level manager all exist (not so at start-up or shutdown).
  static bool ManagersExist();

  Engine::Ref<EconomyHandler> m_EconomyHandler;
  Engine::Ref<BrindleSDKSlim::ExtendedButton> m_BuyButton;
  Engine::Ref<Engine::Text> m_PriceText;

 private:
  // Kept one by one so that each is removed only while its owner still exists.
  Engine::Subscription m_MoneySubscription;
  Engine::Ref<Level> m_Board;
  Engine::Subscription m_DartCountSubscription;
  Engine::Subscription m_MergeSubscription;
};

}  // namespace Popfall
