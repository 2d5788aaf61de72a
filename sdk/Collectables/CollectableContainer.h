#pragma once

#include <optional>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace BrindleSDKSlim {

class Scaler;

// Shows an amount: a text and an icon that pops when asked, and the point where flying icons land.
class CollectableContainer : public Engine::Component {
 public:
  bool m_IsUseTextFormat = false;
  bool m_IsHideBigNumbers = true;

  Engine::RectTransform* MoveTarget() const { return m_MoveTarget.Get(); }
  Engine::Text* CollectableText() const { return m_CollectableText.Get(); }
  Engine::GameObject* CollectableIcon() const { return m_CollectableIcon.Get(); }

  void Awake() override;
  virtual void SetRefs();
  virtual void SetCollectableValue(int i_Value, bool i_PopAnim);

 protected:
  // The names of a counter's text, icon and move target among its descendants.
  struct ElementNames {
    const char* text;
    const char* icon;
    const char* moveTarget;
  };
  static constexpr ElementNames k_CoinNames{"CoinText", "CoinIcon", "CoinMoveTarget"};

  // Finds the elements by their names, else by the fallback names when there are some.
  void FindElements(const ElementNames& i_Names, const ElementNames* i_Fallback);
  virtual bool ShortensBigNumbers() const { return m_IsHideBigNumbers; }

  Engine::Ref<Engine::Text> m_CollectableText;
  Engine::Ref<Engine::GameObject> m_CollectableIcon;
  Engine::Ref<Engine::RectTransform> m_MoveTarget;
  Engine::Ref<Scaler> m_TextScaler;
  Engine::Ref<Scaler> m_IconScaler;
  std::optional<std::string> m_TextFormat;  // the text's initial content, captured on first use
};

}  // namespace BrindleSDKSlim
