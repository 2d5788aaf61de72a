/*
 * Drives the in-game overlay: it passes presses on the input area to InputDown and InputUp, shows
 * the level caption and forwards progress to the bar. Wake finds the child elements, and enabling
 * then wires the input and subscribes to the game manager's events. Resets bring the caption back
 * with the current level, and the end of a level hides it. Elements that were not found are
 * skipped.
 */
#include "sdk/Menus/HUD/HUDManagerBase.h"

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Text.h"
#include "sdk/Collectables/CollectableContainer.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Foundation/NamedChild.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"
#include "sdk/Menus/HUD/ProgressBar.h"
#include "sdk/Storage/StorageManagerBase.h"

namespace BrindleSDKSlim {

void HUDManagerBase::OnAwakeEvent() { SetRefs(); }

void HUDManagerBase::SetRefs() {
  Engine::GameObject& root = GetGameObject();
  m_InputButton = NamedChild<ExtendedButton>(root, "Input");
  m_LevelText = NamedChild<Engine::Text>(root, "Level ID");
  m_ProgressBar = NamedChild<ProgressBar>(root, "ProgressBar");
  m_Canvas = root.GetComponent<Engine::Canvas>();
  m_CanvasGroup = root.GetComponentInChildren<Engine::CanvasGroup>(true);
}

void HUDManagerBase::OnEnableEvent() {
  if (m_InputButton) {
    // The click action is left empty, so touches on the input area play no click sound; only press
    // and release are wired.
    m_InputButton->Setup(
        {}, [this](Engine::PointerEventData&) { InputDown(); },
        [this](Engine::PointerEventData&) { InputUp(); });
  }
  // Disabling clears these subscriptions, so enabling again does not make a handler run twice for
  // one event.
  m_Subscriptions.Add(GameManagerBase::OnGameReset, [this] { OnReset(); });
  m_Subscriptions.Add(GameManagerBase::OnLevelReset, [this] { OnReset(); });
  m_Subscriptions.Add(GameManagerBase::OnLevelCompleted, [this] { OnLevelFinished(); });
  m_Subscriptions.Add(GameManagerBase::OnLevelFailed, [this] { OnLevelFinished(); });
  m_Subscriptions.Add(GameManagerBase::OnLevelFailedNoContinue, [this] { OnLevelFinished(); });
  Init();
}

void HUDManagerBase::OnDisableEvent() { m_Subscriptions.Clear(); }

Engine::RectTransform* HUDManagerBase::DefaultCoinsTarget() const {
  // Null when there is no coin updater, so callers must check the result.
  return m_CoinUpdater ? m_CoinUpdater->MoveTarget() : nullptr;
}

// Runs at enabling and at each reset, so it must also undo the hiding done by OnLevelFinished.
void HUDManagerBase::Init() {
  UpdateCurrentLevelText();
  SetLevelTextVisibility(true);
}

void HUDManagerBase::UpdateCurrentLevelText() {
  // Without a storage manager there is no level to read, and the caption keeps its present text.
  if (!m_LevelText || StorageManagerBase::IsInstanceNull()) return;
  m_LevelText->SetText(std::string(k_LevelCaption) +
                       std::to_string(StorageManagerBase::Instance().CurrentLevel()));
}

void HUDManagerBase::SetLevelTextVisibility(bool i_IsVisible) {
  if (!m_LevelText) return;
  Engine::GameObject& caption = m_LevelText->GetGameObject();
  caption.SetActive(i_IsVisible);
  // The parent is switched too, so whatever else sits under it appears and disappears with the
  // caption.
  if (Engine::Transform* parent = caption.GetTransform().Parent())
    parent->GetGameObject().SetActive(i_IsVisible);
}

void HUDManagerBase::Open(bool i_Animate) {
  FadeTo(1.f, i_Animate ? GameConfigBase::Current().Menus.ScreenFadeInDuration : 0.f);
}

// Only the alpha changes: the object stays active and its subscriptions keep running while it is
// closed.
void HUDManagerBase::Close(bool i_Animate) {
  FadeTo(0.f, i_Animate ? GameConfigBase::Current().Menus.ScreenFadeOutDuration : 0.f);
}

void HUDManagerBase::FadeTo(float i_Alpha, float i_Duration) {
  // Ends the previous fade so that two tweens don't drive the same alpha. The new one starts from
  // the current value, so closing halfway through an opening goes from about 0.5 down to 0 without
  // a jump.
  m_FadeTween.Kill();
  Engine::Ref<Engine::CanvasGroup> group = m_CanvasGroup;
  m_FadeTween = Engine::Tweens::To([group] { return group ? group->alpha : 0.f; },
                                   [group](float i_Value) {
                                     if (group) group->alpha = i_Value;
                                   },
                                   i_Alpha, i_Duration)
                    .SetTarget(this);
}

void HUDManagerBase::OpenProgressBar() {
  if (m_ProgressBar) m_ProgressBar->Open();
}

void HUDManagerBase::CloseProgressBar() {
  if (m_ProgressBar) m_ProgressBar->Close();
}

void HUDManagerBase::SetProgressBarProgress(float i_Progress) {
  if (m_ProgressBar) m_ProgressBar->SetProgress(i_Progress);
}

void HUDManagerBase::OnReset() { Init(); }

// Completion and both kinds of failure end here; the next game or level reset shows the caption
// again.
void HUDManagerBase::OnLevelFinished() { SetLevelTextVisibility(false); }

}  // namespace BrindleSDKSlim
