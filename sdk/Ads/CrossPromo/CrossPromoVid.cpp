/*
 * Runs the cross-promotion window: when it appears, which ad it carries and what its buttons do.
 * Level events from the game manager hide it, count wins and final failures, or let OnLevelLoaded
 * decide whether to show it. Show activates the object, OnEnable then draws an ad and wires the
 * buttons, and Slide moves the window in. The two counters and m_StartCounters are shared by Show
 * and Close, which reset them in opposite ways.
 */
#include "sdk/Ads/CrossPromo/CrossPromoVid.h"

#include "engine/Core/GameObject.h"
#include "engine/Data/Assets.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/Platform/PlatformServices.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "sdk/Ads/Events/AdsLogEvents.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/Storage/StorageManagerBase.h"

namespace BrindleSDKSlim {

void CrossPromoVid::Awake() {
  if (m_CloseBtn) m_CloseBtn->onClick.Add([this] { Close(); });
  if (!GameManagerBase::TryInstance()) return;
  // These subscriptions last until OnDestroy, so a hidden window still counts results and can
  // bring itself back.
  m_GameEvents.Add(GameManagerBase::OnLevelStartedEvent,
                   [this](LevelData&) { GetGameObject().SetActive(false); });
  m_GameEvents.Add(GameManagerBase::OnLevelLoadedEvent, [this](LevelData&) { OnLevelLoaded(); });
  m_GameEvents.Add(GameManagerBase::OnLevelFailedNoContinueEvent,
                   [this](LevelData&) { ++m_GameOverCounter; });
  m_GameEvents.Add(GameManagerBase::OnLevelCompletedEvent, [this](LevelData&) { ++m_GameWonCounter; });
}

void CrossPromoVid::Start() {
  const StorageManagerBase* storage = StorageManagerBase::TryInstance();
  const int launches = storage ? storage->GameLaunchCount() : 0;
  // Without a storage manager launches is 0, so unless ShowOnFirstLaunch is set neither branch
  // runs and the window keeps its present state.
  if (ShowOnFirstLaunch || launches >= 2)
    Show();
  else if (launches == 1)
    GetGameObject().SetActive(false);
  if (IsActiveAndEnabled()) PlayClip();
}

void CrossPromoVid::OnLevelLoaded() {
  const StorageManagerBase* storage = StorageManagerBase::TryInstance();
  const bool firstLaunch = !storage || storage->IsFirstLaunch();
  // m_StartCounters is false until the player closes the window, so one hidden by a level start
  // returns at the next load. After a close, wins and failures count separately: with both limits
  // at 3, two wins and two failures do not show it.
  if ((!m_StartCounters && !firstLaunch) || m_GameOverCounter >= ShowGameOverCountdown ||
      m_GameWonCounter >= ShowGameWonCountdown)
    Show();
}

void CrossPromoVid::Show() {
  m_GameOverCounter = 0;
  m_GameWonCounter = 0;
  m_StartCounters = false;
  if (m_AdConfigs.empty()) {  // nothing to promote
    GetGameObject().SetActive(false);
    return;
  }
  GetGameObject().SetActive(true);
  // A second slide begun midway would take the moving position for the home position and leave the
  // window off its place.
  if (!Engine::Tweens::IsTweening(this)) Slide();
}

// In from the mirrored position, on real time.
void CrossPromoVid::Slide() {
  if (!m_Parent) return;
  const Engine::Vector2 home = m_Parent->AnchoredPosition();
  m_Parent->SetAnchoredPosition(Engine::Vector2{-home.x, home.y});
  // From a home x of 300 the window travels from -300 to 300. The callback holds its own reference
  // and tests it, as the parent may be gone before the slide ends; the target set below is what
  // Show looks up with IsTweening.
  Engine::Tweens::Float(-home.x, home.x, k_SlideSeconds,
                        [parent = m_Parent, y = home.y](float i_X) {
                          if (parent) parent->SetAnchoredPosition(Engine::Vector2{i_X, y});
                        })
      .SetUpdate(true)
      .SetTarget(this);
}

void CrossPromoVid::OnEnable() {
  // Enabling happens at every new showing; without this, old subscriptions would pile up and one
  // tap would open the store several times.
  m_Buttons.Clear();
  if (m_AdConfigs.empty()) return;
  m_CurrentAd =
      m_AdConfigs[static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(m_AdConfigs.size())))];
  if (!m_PromoTexts.empty() && m_Promotext)
    m_Promotext->SetText(
        m_PromoTexts[static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(m_PromoTexts.size())))]);
  if (m_VideoPlayer) {
    m_VideoPlayer->url = Engine::Assets::Path(m_CurrentAd.VideoClip).string();
    if (HasStarted()) PlayClip();  // before the start, which may hide the window at once
    if (auto* tap = m_VideoPlayer->GetGameObject().GetComponent<Engine::Button>())
      m_Buttons.Add(tap->onClick, [this] { OpenStorePage(); });
  }
  if (m_PlayBtn) m_Buttons.Add(m_PlayBtn->onClick, [this] { OpenStorePage(); });
}

void CrossPromoVid::PlayClip() {
  if (m_VideoPlayer && !m_AdConfigs.empty()) m_VideoPlayer->Play();
}

void CrossPromoVid::OpenStorePage() {
  // Also covers a tap before any ad has been drawn, when the identifier is still empty.
  if (m_CurrentAd.AndroidAppID.empty()) return;
  if (Engine::PlatformServices* platform = Engine::PlatformServices::Current())
    platform->OpenURL(k_StorePage + m_CurrentAd.AndroidAppID);
  AdsLogEvents::OnLogEvent.Raise("OpenCrossPromoUrlStore", m_CurrentAd.AndroidAppID);
}

void CrossPromoVid::Close() {
  m_GameOverCounter = 0;
  m_GameWonCounter = 0;
  // From now on only the counters, zeroed above, can bring the window back at a level load.
  m_StartCounters = true;
  GetGameObject().SetActive(false);
}

}  // namespace BrindleSDKSlim
