#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace BrindleSDKSlim {

// The countdown before a real interstitial: "3", "2", "1" for DelayPerStep seconds of real time
// each, then the ad is asked for and "0" stays under it one more step before the overlay closes.
class AdsInterstitialPreview : public Engine::Component {
 public:
  bool IsEnabled = true;
  int StepCount = 3;
  float DelayPerStep = 0.5f;
  Engine::Ref<Engine::GameObject> Root;  // child "Root" when unset
  Engine::Ref<Engine::Text> CountText;   // the text on the child "Count" when unset

  void Show(std::function<void()> i_ShowAd = {}, std::function<void()> i_Close = {});
  void Close();
  bool IsCounting() const { return m_Counting; }

  void Awake() override { SetRefs(); }
  void Update() override;

 private:
  void SetRefs();
  void ShowNumber();

  std::function<void()> m_ShowAdCallback;
  std::function<void()> m_CloseCallback;
  float m_DelayNow = 0.f;
  int m_Number = 0;
  bool m_Counting = false;
};

}  // namespace BrindleSDKSlim
