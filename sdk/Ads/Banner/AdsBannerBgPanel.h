#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"

namespace Engine {
class Camera;
class Canvas;
class Image;
class RectTransform;
}  // namespace Engine

namespace BrindleSDKSlim {

// An image behind the banner: hidden until shown, then as tall as the standard banner, re-sized
// when the camera's pixel size changes. A utility for screens; nothing in the game raises it.
class AdsBannerBgPanel : public Engine::Component {
 public:
  static inline Engine::Event<AdsBannerBgPanel&> StateUpdatedListeners;

  Engine::Ref<Engine::Image> BannerBgPanelImage;

  void OnBannerShown(const std::string& i_Placement);
  void OnBannerHidden(const std::string& i_Placement);
  bool IsBannerShown() const { return m_IsBannerShown; }
  // The panel's height in the main canvas's units; 0 when a part is missing or the panel is off.
  float GetHeight();
  float GetHeight(const Engine::Canvas* i_MainCanvas) const;
  float MainHeight() { return GetHeight(); }

  void Awake() override;
  void Update() override;

 private:
  const Engine::Canvas* MainCanvas();

  Engine::Ref<Engine::RectTransform> m_RectTransform;
  Engine::Ref<Engine::Canvas> m_AdsCanvas;
  Engine::Ref<Engine::Canvas> m_MainCanvasCache;
  Engine::Ref<Engine::Camera> m_MainCamera;
  Engine::Vector2Int m_OldSize{0, 0};
  bool m_IsBannerShown = false;
  float m_DPI = 0.f;
  int m_ScreenHeight = 0;
};

}  // namespace BrindleSDKSlim
