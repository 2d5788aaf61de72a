/*
 * Lays out the cross-promotion window and connects its parts to the component that runs it. The
 * clip area holds two layers, the promo clip and a video ad frame that starts hidden; beside it
 * stand the text and the two buttons. The window is switched off while the promo component is
 * added and filled in, then switched on again, so that order has to be kept.
 */
#include "sdk/Ads/View/CrossPromoTemplate.h"

#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "sdk/Ads/CrossPromo/CrossPromoVid.h"
#include "sdk/Ads/CrossPromo/VideoAdPlayer.h"
#include "sdk/Ads/View/AdsUiBuilder.h"
#include "sdk/Ads/View/StandInAdsScreen.h"

namespace BrindleSDKSlim {

namespace {

const Engine::Vector2 k_WindowSize{210.f, 190.f};
const Engine::Vector2 k_ClipSize{81.f, 144.f};  // the clip's 9:16

// Anchor and pivot are the same point, so the position is the distance between matching corners.
// With anchor {1, 1}, an offset of {-8, -34} puts the top right corner 8 units in from the
// parent's right edge and 34 below its top.
Engine::RectTransform& Place(Engine::RectTransform& io_Rect, Engine::Vector2 i_Anchor, Engine::Vector2 i_Size,
                             Engine::Vector2 i_Position) {
  io_Rect.SetAnchors(i_Anchor, i_Anchor);
  io_Rect.SetPivot(i_Anchor);
  io_Rect.SetSizeDelta(i_Size);
  io_Rect.SetAnchoredPosition(i_Position);
  return io_Rect;
}

// The downloaded video ad over the clip: its frame shows once the video is ready.
VideoAdPlayer& AddVideoAd(Engine::Scene& i_Scene, Engine::GameObject& i_ClipArea, std::string i_Url) {
  Engine::GameObject& object = AdsUiBuilder::Stretched(i_Scene, "Video Ad", i_ClipArea).GetGameObject();
  Engine::VideoPlayer& frame = AdsUiBuilder::Video(i_Scene, "Video Ad Frame", object);
  // Only the frame is hidden. The player component sits on the parent object, which stays active.
  frame.GetGameObject().SetActive(false);
  auto* videoAd = object.AddComponent<VideoAdPlayer>();
  videoAd->VideoPlayer = &frame;
  videoAd->VideoAdUrlBase64 = std::move(i_Url);
  return *videoAd;
}

}  // namespace

CrossPromoVid& BuildCrossPromoVid(Engine::Scene& i_Scene, std::vector<AdConfiguration> i_Games,
                                  std::vector<std::string> i_Texts, std::string i_VideoAdUrl) {
  // At 1000 - 2 = 998 the window lies under both the countdown overlay (999) and the full-screen
  // test ad (1000).
  Engine::GameObject& canvas = AdsUiBuilder::Canvas(i_Scene, "Cross Promo", StandInAdsScreen::k_SortingOrder - 2);
  Engine::RectTransform& window = AdsUiBuilder::Rect(i_Scene, "Cross Promo Window", canvas);
  // Top left, under the HUD's top line: the purchase buttons at the bottom stay in reach.
  Place(window, Engine::Vector2{0.f, 1.f}, k_WindowSize, Engine::Vector2{12.f, -92.f});
  AdsUiBuilder::Panel(window, Engine::Color(1.f, 1.f, 1.f, 0.94f), true);

  Engine::RectTransform& clipArea = AdsUiBuilder::Rect(i_Scene, "Clip", window.GetGameObject());
  Place(clipArea, Engine::Vector2{0.f, 1.f}, k_ClipSize, Engine::Vector2{10.f, -10.f});
  Engine::VideoPlayer* player = &AdsUiBuilder::Video(i_Scene, "Video", clipArea.GetGameObject());

  Engine::RectTransform& line = AdsUiBuilder::Rect(i_Scene, "Promo Text", window.GetGameObject());
  // The clip ends 10 + 81 = 91 units from the window's left edge and this column begins at 210 - 8
  // - 104 = 98, which leaves a gap of 7. A wider clip or text would need a wider window.
  Place(line, Engine::Vector2{1.f, 1.f}, Engine::Vector2{104.f, 96.f}, Engine::Vector2{-8.f, -34.f});
  auto& text = AdsUiBuilder::Label(i_Scene, "Text", line.GetGameObject(), 18, Engine::Color(0.15f, 0.15f, 0.25f, 1.f));

  Engine::Button& play = AdsUiBuilder::Button(i_Scene, "Play Button", window.GetGameObject(), "Play");
  Place(*play.GetGameObject().GetComponent<Engine::RectTransform>(), Engine::Vector2{1.f, 0.f},
        Engine::Vector2{104.f, 40.f}, Engine::Vector2{-8.f, 30.f});
  Engine::Button& close = AdsUiBuilder::Button(i_Scene, "Close Button", window.GetGameObject(), "x");
  Place(*close.GetGameObject().GetComponent<Engine::RectTransform>(), Engine::Vector2{1.f, 1.f},
        Engine::Vector2{28.f, 28.f}, Engine::Vector2{-4.f, -4.f});

  // Added after the clip's own video, as a later sibling, so that it draws over the clip.
  VideoAdPlayer& videoAd = AddVideoAd(i_Scene, clipArea.GetGameObject(), std::move(i_VideoAdUrl));

  window.GetGameObject().SetActive(false);  // its settings go in before it wakes
  auto* promo = window.GetGameObject().AddComponent<CrossPromoVid>();
  promo->m_PlayBtn = &play;
  promo->m_CloseBtn = &close;
  promo->m_Parent = &window;
  promo->m_Promotext = &text;
  promo->m_VideoPlayer = player;
  promo->m_AdConfigs = std::move(i_Games);
  promo->m_PromoTexts = std::move(i_Texts);
  // From here on the component runs, so whatever it needs at its start has to be assigned above.
  window.GetGameObject().SetActive(true);
  // Once visible, the ad frame covers the clip and takes its taps, so it needs a click handler of
  // its own to open the store page. The Ref guards against a tap that comes after the promo
  // component is gone.
  videoAd.VideoPlayer->GetGameObject().GetComponent<Engine::Button>()->onClick.Add(
      [promo = Engine::Ref<CrossPromoVid>(promo)] {
        if (promo) promo->OpenStorePage();
      });
  return *promo;
}

}  // namespace BrindleSDKSlim
