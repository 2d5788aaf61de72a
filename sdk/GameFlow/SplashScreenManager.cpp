/*
 * Plays the start-up splash as one tween sequence in which the logo fades first and the background
 * after it. Wake resolves the references before the sequence is built, because a fade is added
 * only for an image that was found. Completion and kill both lead to EndSplash, which hides the
 * canvas and raises the finished event once per run. With ShowSplash false no sequence starts and
 * neither event is raised.
 */
#include "sdk/GameFlow/SplashScreenManager.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"

namespace BrindleSDKSlim {

namespace {

constexpr float k_StartEventTime = 0.025f;

Engine::Image* FindImage(Engine::GameObject& i_Root, std::string_view i_Name) {
  Engine::GameObject* object = i_Root.FindDescendant(i_Name);
  return object ? object->GetComponent<Engine::Image>() : nullptr;
}

// Starts from the image's current alpha. The setter holds a Ref and tests it at each step, so an
// image destroyed during the fade is skipped.
Engine::Tween FadeOut(Engine::Image& i_Image, float i_Duration) {
  Engine::Ref<Engine::Image> image(i_Image);
  return Engine::Tweens::Float(i_Image.color.a, 0.f, i_Duration,
                               [image](float i_Alpha) {
                                 if (image) image->color.a = i_Alpha;
                               })
      .SetTarget(&i_Image);
}

}  // namespace

void SplashScreenManager::OnAwakeEvent() {
  SetRefs();
  if (ShowSplash) RunSplash();
}

void SplashScreenManager::SetRefs() {
  Engine::GameObject& root = GetGameObject();
  // Only empty references are looked up, so those assigned beforehand are kept.
  if (!m_SplashCanvas) m_SplashCanvas = root.GetComponentInChildren<Engine::Canvas>(true);
  if (!m_SplashBackground) m_SplashBackground = FindImage(root, "SplashBackground");
  if (!m_SplashLogo) m_SplashLogo = FindImage(root, "SplashLogo");
}

void SplashScreenManager::RunSplash() {
  IsFinished = false;
  m_Ended = false;
  if (m_SplashBackground) m_SplashBackground->GetGameObject().SetActive(true);
  Engine::TweenSequence sequence = Engine::Tweens::Sequence();
  sequence.InsertCallback(k_StartEventTime, [this] { OnSplashScreenShownStart.Raise(); });
  sequence.AppendInterval(LogoFadeDelay);
  if (m_SplashLogo) sequence.Append(FadeOut(*m_SplashLogo, LogoFadeDuration));
  sequence.AppendInterval(BackgroundFadeDelay);
  if (m_SplashBackground) sequence.Append(FadeOut(*m_SplashBackground, BackgroundFadeDuration));
  // Halfway through the background fade: with the default values 1 + 1.75 + 0 + 0.625 = 3.375
  // seconds, while the whole sequence lasts 4.
  const float finishedAt =
      LogoFadeDelay + LogoFadeDuration + BackgroundFadeDelay + 0.5f * BackgroundFadeDuration;
  sequence.InsertCallback(finishedAt, [this] { IsFinished = true; });
  sequence.SetTarget(this).SetUpdate(true);
  sequence.OnComplete([this] { EndSplash(); });
  sequence.OnKill([this] { EndSplash(); });
}

// Also when a reset kills the sequence early: whoever waits for the splash must see it finished.
void SplashScreenManager::EndSplash() {
  // Both OnComplete and OnKill may call this for the same run, and the finished event must not be
  // raised twice.
  if (m_Ended) return;
  m_Ended = true;
  IsFinished = true;
  if (m_SplashCanvas) m_SplashCanvas->GetGameObject().SetActive(false);
  OnSplashScreenShownFinished.Raise();
}

}  // namespace BrindleSDKSlim
