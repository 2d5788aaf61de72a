#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "sdk/Foundation/Singleton.h"

namespace Engine {
class Canvas;
class Image;
}  // namespace Engine

namespace BrindleSDKSlim {

// Covers start-up with a logo over a background that fade out on real time.
class SplashScreenManager : public Singleton<SplashScreenManager> {
 public:
  Engine::Event<> OnSplashScreenShownStart;
  Engine::Event<> OnSplashScreenShownFinished;
  bool ShowSplash = false;
  bool ShowSplashOnEditor = false;  // this build has no editor, so it is never consulted
  bool IsFinished = false;          // true from the moment the background starts fading out
  float LogoFadeDuration = 1.75f;
  float LogoFadeDelay = 1.f;
  float BackgroundFadeDuration = 1.25f;
  float BackgroundFadeDelay = 0.f;

  Engine::Ref<Engine::Canvas> m_SplashCanvas;
  Engine::Ref<Engine::Image> m_SplashBackground;
  Engine::Ref<Engine::Image> m_SplashLogo;

 protected:
  void OnAwakeEvent() override;

 private:
  void SetRefs();
  void RunSplash();
  void EndSplash();

  bool m_Ended = false;
};

}  // namespace BrindleSDKSlim
