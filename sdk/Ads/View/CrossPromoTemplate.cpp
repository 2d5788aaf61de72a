#include "sdk/Ads/View/CrossPromoTemplate.h"

#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/UI/Button.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "sdk/Ads/CrossPromo/CrossPromoVid.h"
#include "sdk/Ads/View/AdsUiBuilder.h"
#include "sdk/Ads/View/StandInAdsScreen.h"

namespace BrindleSDKSlim {

namespace {

const Engine::Vector2 k_WindowSize{210.f, 190.f};
const Engine::Vector2 k_ClipSize{81.f, 144.f};  // the clip's 9:16

Engine::RectTransform& Place(Engine::RectTransform& io_Rect, Engine::Vector2 i_Anchor, Engine::Vector2 i_Size,
                             Engine::Vector2 i_Position) {
  io_Rect.SetAnchors(i_Anchor, i_Anchor);
  io_Rect.SetPivot(i_Anchor);
  io_Rect.SetSizeDelta(i_Size);
  io_Rect.SetAnchoredPosition(i_Position);
  return io_Rect;
}

}  // namespace

CrossPromoVid& BuildCrossPromoVid(Engine::Scene& i_Scene, std::vector<AdConfiguration> i_Games,
                                  std::vector<std::string> i_Texts) {
  Engine::GameObject& canvas = AdsUiBuilder::Canvas(i_Scene, "Cross Promo", StandInAdsScreen::k_SortingOrder - 2);
  Engine::RectTransform& window = AdsUiBuilder::Rect(i_Scene, "Cross Promo Window", canvas);
  // Top left, under the HUD's top line: the purchase buttons at the bottom stay in reach.
  Place(window, Engine::Vector2{0.f, 1.f}, k_WindowSize, Engine::Vector2{12.f, -92.f});
  AdsUiBuilder::Panel(window, Engine::Color(1.f, 1.f, 1.f, 0.94f), true);

  Engine::RectTransform& clip = AdsUiBuilder::Rect(i_Scene, "Video", window.GetGameObject());
  Place(clip, Engine::Vector2{0.f, 1.f}, k_ClipSize, Engine::Vector2{10.f, -10.f});
  clip.GetGameObject().AddComponent<Engine::RawImage>();
  auto* player = clip.GetGameObject().AddComponent<Engine::VideoPlayer>();
  clip.GetGameObject().AddComponent<Engine::Button>()->transition = Engine::Button::Transition::None;

  Engine::RectTransform& line = AdsUiBuilder::Rect(i_Scene, "Promo Text", window.GetGameObject());
  Place(line, Engine::Vector2{1.f, 1.f}, Engine::Vector2{104.f, 96.f}, Engine::Vector2{-8.f, -34.f});
  auto& text = AdsUiBuilder::Label(i_Scene, "Text", line.GetGameObject(), 18, Engine::Color(0.15f, 0.15f, 0.25f, 1.f));

  Engine::Button& play = AdsUiBuilder::Button(i_Scene, "Play Button", window.GetGameObject(), "Play");
  Place(*play.GetGameObject().GetComponent<Engine::RectTransform>(), Engine::Vector2{1.f, 0.f},
        Engine::Vector2{104.f, 40.f}, Engine::Vector2{-8.f, 30.f});
  Engine::Button& close = AdsUiBuilder::Button(i_Scene, "Close Button", window.GetGameObject(), "x");
  Place(*close.GetGameObject().GetComponent<Engine::RectTransform>(), Engine::Vector2{1.f, 1.f},
        Engine::Vector2{28.f, 28.f}, Engine::Vector2{-4.f, -4.f});

  window.GetGameObject().SetActive(false);  // its settings go in before it wakes
  auto* promo = window.GetGameObject().AddComponent<CrossPromoVid>();
  promo->m_PlayBtn = &play;
  promo->m_CloseBtn = &close;
  promo->m_Parent = &window;
  promo->m_Promotext = &text;
  promo->m_VideoPlayer = player;
  promo->m_AdConfigs = std::move(i_Games);
  promo->m_PromoTexts = std::move(i_Texts);
  window.GetGameObject().SetActive(true);
  return *promo;
}

}  // namespace BrindleSDKSlim
