/*
 * Finds a counter's text, icon and move target among its descendants and shows values in them.
 * Awake calls the virtual SetRefs, so a subclass can search by other names through FindElements.
 * An element that is not found leaves a null reference, which SetCollectableValue skips.
 */
#include "sdk/Collectables/CollectableContainer.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "sdk/Foundation/BigNumberText.h"
#include "sdk/Menus/Tweens/Scaler.h"

namespace BrindleSDKSlim {

namespace {

Engine::GameObject* FindEither(Engine::GameObject& i_Root, const char* i_Name, const char* i_Fallback) {
  Engine::GameObject* found = i_Root.FindDescendant(i_Name);
  // Reads as (found or no fallback) ? found : second search, so the fallback name is tried only
  // after the first one fails.
  return found || !i_Fallback ? found : i_Root.FindDescendant(i_Fallback);
}

}  // namespace

void CollectableContainer::Awake() { SetRefs(); }

void CollectableContainer::SetRefs() {
  FindElements({"Collectable Text", "Collectable Icon", "Collectable Move Target"}, &k_CoinNames);
}

// Each element falls back on its own, so a text found by its new name can go with an icon found by
// its old one.
void CollectableContainer::FindElements(const ElementNames& i_Names, const ElementNames* i_Fallback) {
  Engine::GameObject& root = GetGameObject();
  Engine::GameObject* text = FindEither(root, i_Names.text, i_Fallback ? i_Fallback->text : nullptr);
  m_CollectableText = text ? text->GetComponent<Engine::Text>() : nullptr;
  m_TextScaler = text ? text->GetComponent<Scaler>() : nullptr;
  m_CollectableIcon = FindEither(root, i_Names.icon, i_Fallback ? i_Fallback->icon : nullptr);
  m_IconScaler = m_CollectableIcon ? m_CollectableIcon->GetComponent<Scaler>() : nullptr;
  Engine::GameObject* target =
      FindEither(root, i_Names.moveTarget, i_Fallback ? i_Fallback->moveTarget : nullptr);
  m_MoveTarget = target ? target->GetComponent<Engine::RectTransform>() : nullptr;
}

void CollectableContainer::SetCollectableValue(int i_Value, bool i_PopAnim) {
  if (m_CollectableText) {
    if (m_IsUseTextFormat) {
      // Keeps the initial content as the format before it is overwritten; later calls reuse it.
      if (!m_TextFormat) m_TextFormat = m_CollectableText->GetText();
      m_CollectableText->SetText(FormatNumberInto(*m_TextFormat, i_Value, ShortensBigNumbers()));
    } else {
      m_CollectableText->SetText(std::to_string(i_Value));
    }
  }
  if (i_PopAnim && m_IconScaler) {
    // Stopping first restarts the pop when values arrive faster than it plays. The icon pops even
    // if there is no text.
    m_IconScaler->StopAnimation();
    m_IconScaler->StartAnimation();
  }
}

}  // namespace BrindleSDKSlim
