#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Tween/Tween.h"
#include "sdk/Foundation/Singleton.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine

namespace BrindleSDKSlim {

class CollectableContainer;
class ExtendedButton;
class ProgressBar;

// The always-present overlay above the play field: the level caption, the money counter, an
// optional progress bar, and the invisible full-screen input area whose presses are the game's
// touches. The game derives it to route those presses to its input.
class HUDManagerBase : public Singleton<HUDManagerBase> {
 public:
  static constexpr const char* k_LevelCaption = "关卡";

  Engine::Ref<CollectableContainer> m_CoinUpdater;  // scene data: the money counter

  ExtendedButton* InputButton() const { return m_InputButton.Get(); }
  Engine::Text* LevelText() const { return m_LevelText.Get(); }
  Engine::CanvasGroup* Group() const { return m_CanvasGroup.Get(); }
  Engine::Canvas* HUDCanvas() const { return m_Canvas.Get(); }
  Engine::RectTransform* DefaultCoinsTarget() const;

  void Init();
  void UpdateCurrentLevelText();
  // The caption and its parent together.
  void SetLevelTextVisibility(bool i_IsVisible);
  // Fades the whole HUD in or out; a new fade replaces a running one.
  void Open(bool i_Animate);
  void Close(bool i_Animate);
  void OpenProgressBar();
  void CloseProgressBar();
  void SetProgressBarProgress(float i_Progress);

 protected:
  void OnAwakeEvent() override;
  void OnEnableEvent() override;
  void OnDisableEvent() override;
  virtual void SetRefs();
  // The input area's press and release.
  virtual void InputDown() {}
  virtual void InputUp() {}

 private:
  void FadeTo(float i_Alpha, float i_Duration);
  void OnReset();
  void OnLevelFinished();

  Engine::Ref<ExtendedButton> m_InputButton;
  Engine::Ref<Engine::Text> m_LevelText;
  Engine::Ref<ProgressBar> m_ProgressBar;
  Engine::Ref<Engine::Canvas> m_Canvas;
  Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
  Engine::Tween m_FadeTween;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace BrindleSDKSlim
