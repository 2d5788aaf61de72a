/*
 * Sizes and toggles a background image to match the banner. Awake finds the parts and hides the
 * image; the shown and hidden handlers switch it and notify the static listeners, and Update
 * repeats the shown handler when the camera's pixel size changes. GetHeight converts the panel's
 * height for layouts on another canvas.
 */
#include "sdk/Ads/Banner/AdsBannerBgPanel.h"

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Input/Screen.h"
#include "engine/Render/Camera.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "sdk/Ads/Banner/BannerSize.h"

namespace BrindleSDKSlim {

void AdsBannerBgPanel::Awake() {
  if (!BannerBgPanelImage) BannerBgPanelImage = GetGameObject().GetComponent<Engine::Image>();
  m_RectTransform = GetGameObject().GetComponent<Engine::RectTransform>();
  if (m_RectTransform) m_AdsCanvas = m_RectTransform->GetCanvas();
  if (BannerBgPanelImage) BannerBgPanelImage->SetEnabled(false);
}

void AdsBannerBgPanel::OnBannerShown(const std::string&) {
  m_IsBannerShown = true;
  if (BannerBgPanelImage) BannerBgPanelImage->SetEnabled(true);
  m_DPI = Engine::Screen::Dpi();
  m_ScreenHeight = Engine::Screen::Height();
  if (m_RectTransform) {
    const float scale = m_AdsCanvas ? m_AdsCanvas->ScaleFactor() : 1.f;
    const float height = static_cast<float>(BannerSize::StandardBannerPixels(m_ScreenHeight, m_DPI));
    // Dividing pixels by the canvas scale gives canvas units: 150 pixels at scale 3 become 50. A
    // missing canvas or a scale of 0 counts as 1, and the width is kept.
    m_RectTransform->SetSizeDelta(Engine::Vector2{m_RectTransform->SizeDelta().x, height / (scale > 0.f ? scale : 1.f)});
  }
  StateUpdatedListeners.Raise(*this);
}

void AdsBannerBgPanel::OnBannerHidden(const std::string&) {
  m_IsBannerShown = false;
  if (BannerBgPanelImage) BannerBgPanelImage->SetEnabled(false);
  StateUpdatedListeners.Raise(*this);
}

void AdsBannerBgPanel::Update() {
  if (!m_MainCamera) {
    m_MainCamera = Engine::Camera::Main();
    return;
  }
  const Engine::Vector2Int size = m_MainCamera->PixelSize();
  if (size == m_OldSize) return;
  m_OldSize = size;
  // Going through the handler also notifies the listeners, so they can follow the new height.
  if (m_IsBannerShown) OnBannerShown({});
}

// The first camera-space canvas, or the first canvas when there is none; found once.
const Engine::Canvas* AdsBannerBgPanel::MainCanvas() {
  if (m_MainCanvasCache) return m_MainCanvasCache.Get();
  const std::vector<Engine::Canvas*> canvases = GetGameObject().GetScene().FindObjectsOfType<Engine::Canvas>();
  for (Engine::Canvas* canvas : canvases)
    if (canvas->renderMode == Engine::Canvas::RenderMode::ScreenSpaceCamera) return (m_MainCanvasCache = canvas).Get();
  if (!canvases.empty()) m_MainCanvasCache = canvases.front();
  return m_MainCanvasCache.Get();
}

float AdsBannerBgPanel::GetHeight() { return GetHeight(MainCanvas()); }

float AdsBannerBgPanel::GetHeight(const Engine::Canvas* i_MainCanvas) const {
  if (!i_MainCanvas || !m_AdsCanvas || !m_RectTransform || !GetGameObject().ActiveInHierarchy()) return 0.f;
  const float adsHeight = m_AdsCanvas->Size().y;
  if (adsHeight <= 0.f) return 0.f;
  // Scales by the ratio of the canvas heights: with a main canvas of 1920, an ads canvas of 960
  // and a panel of 50, the result is 100.
  return i_MainCanvas->Size().y / adsHeight * m_RectTransform->Size().y;
}

}  // namespace BrindleSDKSlim
