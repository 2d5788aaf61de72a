/*
 * Runs a per-frame countdown on unscaled time that calls one callback when the number 1 has had
 * its step and another when the overlay closes; when disabled, Show calls both at once.
 */
#include "sdk/Ads/Simulated/AdsInterstitialPreview.h"

#include <string>
#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/UI/Text.h"

namespace BrindleSDKSlim {

void AdsInterstitialPreview::SetRefs() {
  if (!Root) Root = GetGameObject().FindDescendant("Root");
  if (!CountText)
    if (Engine::GameObject* count = GetGameObject().FindDescendant("Count")) CountText = count->GetComponent<Engine::Text>();
}

void AdsInterstitialPreview::Show(std::function<void()> i_ShowAd, std::function<void()> i_Close) {
  if (!IsEnabled) {
    if (i_ShowAd) i_ShowAd();
    if (i_Close) i_Close();
    return;
  }
  m_ShowAdCallback = std::move(i_ShowAd);
  m_CloseCallback = std::move(i_Close);
  m_Number = StepCount;
  ShowNumber();
  if (Root) Root->SetActive(true);
  m_Counting = true;
}

void AdsInterstitialPreview::Close() {
  m_Counting = false;
  if (Root) Root->SetActive(false);
  // The callback is emptied before it runs, so a second Close, even from inside it, does not call
  // it again.
  if (auto close = std::exchange(m_CloseCallback, nullptr)) close();
}

void AdsInterstitialPreview::Update() {
  if (!m_Counting) return;
  m_DelayNow -= Engine::Time::UnscaledDeltaTime();
  if (m_DelayNow > 0.f) return;
  // With 3 steps of 0.5 seconds the ad is asked for after about 1.5 seconds and Close follows at
  // about 2.
  if (m_Number == 1)
    if (auto showAd = std::exchange(m_ShowAdCallback, nullptr)) showAd();
  --m_Number;
  if (m_Number < 0) {
    Close();
    return;
  }
  ShowNumber();
}

void AdsInterstitialPreview::ShowNumber() {
  m_DelayNow = DelayPerStep;
  if (CountText) CountText->SetText(std::to_string(m_Number));
}

}  // namespace BrindleSDKSlim
