/*
 * Builds the claim widget in two halves, a dial with a swinging needle and a rewarded-video button
 * below it, then puts the coin senders and the claim component on the widget's root. The swing
 * constant ties the halves of the dial together: it gives the needle's start, its travel and the
 * outer multiplier angles. The label angles and the inner boundaries are plain numbers, so a
 * change of swing or sector count has to be carried through to them by hand.
 */
#include "sdk/Ads/View/ClaimMoneyTemplate.h"

#include <cmath>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "sdk/Ads/RV/Button_ClaimMoney_RV_1.h"
#include "sdk/Ads/RV/ExtendedButton_RV.h"
#include "sdk/Collectables/CoinSender.h"
#include "sdk/Collectables/CollectableSender.h"
#include "sdk/Menus/Tweens/Rotator.h"
#include "sdk/Menus/Tweens/Scaler.h"

namespace BrindleSDKSlim {

namespace {

constexpr float k_ClaimSwing = 60.f;  // degrees either side of up
const Engine::Color k_ClaimInk(0.18f, 0.12f, 0.42f, 1.f);

Engine::RectTransform& ClaimRect(Engine::Scene& i_Scene, const char* i_Name, Engine::GameObject& i_Parent,
                                 Engine::Vector2 i_Position, Engine::Vector2 i_Size) {
  auto* rect = i_Scene.CreateGameObject(i_Name, &i_Parent)->AddComponent<Engine::RectTransform>();
  rect->SetAnchoredPosition(i_Position);
  rect->SetSizeDelta(i_Size);
  return *rect;
}

Engine::Image& ClaimPicture(Engine::RectTransform& i_Rect, const std::string& i_Sprite) {
  auto* image = i_Rect.GetGameObject().AddComponent<Engine::Image>();
  image->sprite = i_Sprite;
  // Decorative pictures let taps through, so the mark and the coin icon don't take them from the
  // button underneath.
  image->raycastTarget = false;
  // A picture without a sprite is a plain panel. The ink colour keeps the white multiplier labels
  // readable on such a dial, while a real sprite keeps its own colours.
  if (i_Sprite.empty()) image->color = k_ClaimInk;
  return *image;
}

Engine::Text& ClaimLabel(Engine::RectTransform& i_Rect, const std::string& i_Text, int i_Size) {
  auto* text = i_Rect.GetGameObject().AddComponent<Engine::Text>();
  text->SetText(i_Text);
  text->fontSize = i_Size;
  text->color = Engine::Color::White();
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->bold = true;
  text->bestFit = true;
  return *text;
}

void AddClaimDial(Engine::Scene& i_Scene, Engine::GameObject& i_Widget, const ClaimMoneyLook& i_Look) {
  Engine::RectTransform& dial = ClaimRect(i_Scene, "Dial", i_Widget, {0.f, 60.f}, {260.f, 156.f});
  ClaimPicture(dial, i_Look.dial);
  // The needle's pivot sits on the dial's turning point, 10 of its 120 units above its bottom.
  const Engine::Vector2 pivot(0.f, 156.f * (10.f / 120.f - 0.5f));
  // The offset is measured from the dial's centre: 156 * (10/120 - 0.5) = -65, which is 13 units
  // above the bottom edge at -78.
  Engine::RectTransform& needle = ClaimRect(i_Scene, "Reward Arrow", dial.GetGameObject(), pivot, {22.f, 121.f});
  // The needle turns about a point 121 * 10/110 = 11 units above its own bottom, and the position
  // given above places this point, not the needle's middle.
  needle.SetPivot({0.5f, 10.f / 110.f});
  ClaimPicture(needle, i_Look.needle);
  // Positive angles turn counterclockwise, so the needle starts 60 degrees to the left, in the x2
  // sector.
  needle.GetTransform().SetLocalRotation(
      glm::angleAxis(glm::radians(k_ClaimSwing), Engine::Vector3(0.f, 0.f, 1.f)));
  auto* rotator = needle.GetGameObject().AddComponent<Rotator>();
  // The whole travel, -2 * 60 = -120 degrees, takes the needle from 60 on the left to -60 on the
  // right; Yoyo then swings it back.
  rotator->FinalLocalRotation = Engine::Vector3(0.f, 0.f, -2.f * k_ClaimSwing);
  rotator->LoopCount = -1;
  rotator->LoopType = Engine::eLoopType::Yoyo;
  const char* const labels[] = {"x2", "x3", "x4"};
  for (int i = 0; i < 3; ++i) {
    // Gives 40, 0 and -40, the middles of the three 40 degree sectors.
    const float degrees = 40.f - 40.f * static_cast<float>(i);
    const float radians = glm::radians(degrees);
    // The sine is negated because positive angles lean left. For x2 at 40 degrees the label lies
    // about 51 units left of the turning point and 61 above it.
    const Engine::Vector2 at = pivot + Engine::Vector2(-std::sin(radians), std::cos(radians)) * 80.f;
    ClaimLabel(ClaimRect(i_Scene, "Multiplier", dial.GetGameObject(), at, {56.f, 36.f}), labels[i], 26);
  }
}

ExtendedButton_RV& AddClaimButton(Engine::Scene& i_Scene, Engine::GameObject& i_Widget, const ClaimMoneyLook& i_Look) {
  Engine::RectTransform& rect = ClaimRect(i_Scene, "RV Button", i_Widget, {0.f, -90.f}, {260.f, 92.f});
  // Made by hand instead of through ClaimPicture, because this image has to receive the taps and
  // has a green fallback colour.
  auto* image = rect.GetGameObject().AddComponent<Engine::Image>();
  image->sprite = i_Look.button;
  image->raycastTarget = true;
  if (i_Look.button.empty()) image->color = Engine::Color(0.3f, 0.75f, 0.35f, 1.f);
  auto* button = rect.GetGameObject().AddComponent<ExtendedButton_RV>();
  button->m_OriginalImage = image;
  Engine::GameObject& face = rect.GetGameObject();
  Engine::RectTransform& play = ClaimRect(i_Scene, "Video Mark", face, {-96.f, 0.f}, {44.f, 44.f});
  ClaimPicture(play, i_Look.play);
  Engine::RectTransform& group = ClaimRect(i_Scene, "Coin Group Reward", face, {16.f, 0.f}, {170.f, 70.f});
  auto* pulse = group.GetGameObject().AddComponent<Scaler>();
  pulse->FinalScale = Engine::Vector3(1.15f);
  pulse->SetInitialScaleStart = true;
  pulse->InitialScale = Engine::Vector3(1.f);
  pulse->Duration = 0.08f;
  // Two Yoyo loops go up to 1.15 and back to 1, so the group ends at its normal size. An odd count
  // would leave it enlarged.
  pulse->LoopCount = 2;
  pulse->LoopType = Engine::eLoopType::Yoyo;
  ClaimPicture(ClaimRect(i_Scene, "Coin Icon", group.GetGameObject(), {-56.f, 0.f}, {50.f, 50.f}), i_Look.coin);
  button->m_Texts.emplace_back(
      &ClaimLabel(ClaimRect(i_Scene, "Coin Text", group.GetGameObject(), {24.f, 0.f}, {110.f, 56.f}), "0", 38));
  // Has to run after the mark and the coin icon are created. The search also returns the button's
  // own background, which is left out here because it is already held as m_OriginalImage.
  for (Engine::Image* graphic : face.GetComponentsInChildren<Engine::Image>(true))
    if (graphic != image) button->m_Images.emplace_back(graphic);
  return *button;
}

}  // namespace

Button_ClaimMoney_RV_1& ClaimMoneyTemplate::Build(Engine::Scene& i_Scene, Engine::GameObject& i_Parent,
                                                   const ClaimMoneyLook& i_Look) {
  Engine::RectTransform& root = ClaimRect(i_Scene, "Claim RV Button", i_Parent, {0.f, 0.f}, {360.f, 300.f});
  Engine::GameObject& widget = root.GetGameObject();
  AddClaimDial(i_Scene, widget, i_Look);
  AddClaimButton(i_Scene, widget, i_Look);
  widget.AddComponent<CollectableSender>()->m_AnimType = eCollectableSendAnimType::Level_Complete_Claim;
  widget.AddComponent<CoinSender>()->m_CoinSenderType = eCoinSenderType::LevelComplete_Claim;
  auto* claim = widget.AddComponent<Button_ClaimMoney_RV_1>();
  // Four boundaries enclose three sectors, from left to right: 60 to 20 is x2, 20 to -20 is x3 and
  // -20 to -60 is x4. They must stay in step with the labels on the dial.
  claim->m_MultiplierAngles = {k_ClaimSwing, 20.f, -20.f, -k_ClaimSwing};
  return *claim;
}

}  // namespace BrindleSDKSlim
