/*
 * Builds the completed, revive and failed screens under one canvas. Each builder takes the group
 * returned by AddScreen and hangs the shade, the ribbon with its captions and the screen's own
 * buttons on it. The shared helpers take the differences as parameters: the button type, the
 * header text, or whether a plain reward stands beside the refusal. Only structure and look are
 * set here; texts such as the level caption and the countdown start empty.
 */
#include "game/Screens/LevelEndTemplates.h"

#include <array>

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "game/Screens/ArtNames.h"
#include "game/Screens/Confetti.h"
#include "game/Screens/ScreenLayout.h"
#include "game/Screens/Screen_LevelCompleted.h"
#include "game/Screens/Screen_LevelFailed.h"
#include "game/Screens/Screen_LevelFailedwithRevive.h"
#include "sdk/Ads/RV/Button_ClaimMoney_RV_1.h"
#include "sdk/Ads/RV/ExtendedButton_RV.h"
#include "sdk/Ads/View/ClaimMoneyTemplate.h"
#include "sdk/Collectables/CollectableSender.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"
#include "sdk/Menus/Buttons/ExtendedButton_FadeAnim.h"
#include "sdk/Menus/Tweens/Scaler.h"

namespace Popfall {

namespace {

using BrindleSDKSlim::ExtendedButton;
using BrindleSDKSlim::ExtendedButton_FadeAnim;
using BrindleSDKSlim::ExtendedButton_RV;
using Engine::GameObject;
using namespace ScreenLayout;

const std::array<Engine::Color, 5> k_ConfettiColours{
    Engine::Color(0.98f, 0.36f, 0.42f), Engine::Color(0.3f, 0.74f, 0.98f), Engine::Color(1.f, 0.84f, 0.24f),
    Engine::Color(0.44f, 0.88f, 0.44f), Engine::Color(0.78f, 0.5f, 0.98f)};
constexpr int k_ConfettiPieces = 18;

// The ribbon with its header and, under it, the level caption "Level ID".
void AddHeader(UiBuilder& i_Ui, GameObject* i_Group, const char* i_Header) {
  Engine::RectTransform& ribbon = i_Ui.Rect("Ribbon", i_Group, k_Top, {0.f, -170.f}, {440.f, 99.f});
  i_Ui.Picture(ribbon, Art::k_Ribbon).preserveAspect = false;
  i_Ui.Label(i_Ui.Rect("Header", &ribbon.GetGameObject(), k_Centre, {0.f, 5.f}, {320.f, 64.f}), i_Header, 46);
  // The text starts empty. LevelEndScreen::SetRefs finds it by the name "Level ID" and
  // ShowLevelCaption fills it, so under another name the caption would stay blank.
  i_Ui.Label(i_Ui.Rect("Level ID", i_Group, k_Top, {0.f, -270.f}, {360.f, 70.f}), "", 52, k_Gold);
}

// A wide button with an icon and a caption.
template <typename ButtonType>
ButtonType& AddWideButton(UiBuilder& i_Ui, GameObject* i_Parent, const char* i_Name, Engine::Vector2 i_Anchor,
                          Engine::Vector2 i_Position, const char* i_Icon, const char* i_Caption) {
  Engine::RectTransform& rect = i_Ui.Rect(i_Name, i_Parent, i_Anchor, i_Position, {300.f, 92.f});
  auto& button = i_Ui.ButtonOfKind<ButtonType>(rect, Art::k_ButtonGreen);
  // The icon is placed 58 from the button's left edge, and the label below is moved 26 right of
  // the middle to make room for it.
  i_Ui.Picture(i_Ui.Rect("Icon", &rect.GetGameObject(), {0.f, 0.5f}, {58.f, 4.f}, {48.f, 48.f}), i_Icon);
  i_Ui.Label(i_Ui.Rect("Label", &rect.GetGameObject(), k_Centre, {26.f, 4.f}, {190.f, 60.f}), i_Caption, 38);
  // Kept after the icon and the label, so both already exist when the button adopts its graphics.
  UiBuilder::AdoptGraphics(button);
  return button;
}

// A short pop of the object's scale, started by its owner.
void AddPulse(GameObject& i_Object) {
  auto* pulse = i_Object.AddComponent<BrindleSDKSlim::Scaler>();
  pulse->FinalScale = Engine::Vector3(1.25f);
  pulse->SetInitialScaleStart = true;
  pulse->InitialScale = Engine::Vector3(1.f);
  pulse->Duration = 0.12f;
  // Two Yoyo loops are one trip out and one back: 1 to 1.25 in 0.12 s, then back to 1 in another
  // 0.12 s. An odd count would leave the object enlarged.
  pulse->LoopCount = 2;
  pulse->LoopType = Engine::eLoopType::Yoyo;
  pulse->Ease = Engine::Ease::OutQuad;
}

// Paper pieces in the game's colours, thrown from a point near the top.
void AddConfetti(UiBuilder& i_Ui, GameObject* i_Group, const char* i_Name, Engine::Vector2 i_Position) {
  Engine::RectTransform& emitter = i_Ui.Rect(i_Name, i_Group, k_Top, i_Position, {10.f, 10.f});
  for (int i = 0; i < k_ConfettiPieces; ++i) {
    // Pieces 0, 3, 6 and so on, six of the 18, are flat strips; the other twelve are squares.
    const Engine::Vector2 size = i % 3 == 0 ? Engine::Vector2{22.f, 12.f} : Engine::Vector2{16.f, 16.f};
    Engine::RectTransform& piece = i_Ui.Rect("Piece", &emitter.GetGameObject(), k_Centre, {0.f, 0.f}, size);
    // Colours repeat every five pieces, so piece 7 takes the third one. Since shapes repeat every
    // three, a pairing of shape and colour order comes round again only after 15 pieces.
    i_Ui.Picture(piece, Art::k_Confetti, k_ConfettiColours[static_cast<std::size_t>(i) % k_ConfettiColours.size()])
        .preserveAspect = false;
  }
  // Added once the pieces are in place, so the component starts out with its children already
  // there.
  emitter.GetGameObject().AddComponent<Confetti>();
}

// "No Thanks Button": a quiet text button that fades in late; i_Reward adds the plain reward
// beside it, with the coin sender that pays it.
ExtendedButton_FadeAnim& AddNoThanks(UiBuilder& i_Ui, GameObject* i_Group, Engine::Vector2 i_Position,
                                     bool i_Reward) {
  Engine::RectTransform& rect = i_Ui.Rect("No Thanks Button", i_Group, k_Centre, i_Position, {300.f, 64.f});
  auto& button = i_Ui.ButtonOfKind<ExtendedButton_FadeAnim>(rect, "");
  // Only the words should show, so the image is made clear; it stays on the object as the button's
  // m_OriginalImage.
  button.m_OriginalImage->color = Engine::Color::Clear();
  GameObject* face = &rect.GetGameObject();
  // The group sits on the button's own object, so its alpha covers the label, the coin and the
  // amount together.
  button.m_CanvasGroup = face->AddComponent<Engine::CanvasGroup>();
  // With a reward the label moves 40 left, leaving room for the coin at 62 and the amount at 112;
  // without one it stays centred.
  const float labelX = i_Reward ? -40.f : 0.f;
  i_Ui.Label(i_Ui.Rect("Label", face, k_Centre, {labelX, 0.f}, {150.f, 48.f}), "不用了", 32,
             Engine::Color(1.f, 1.f, 1.f, 0.85f));
  if (i_Reward) {
    i_Ui.Picture(i_Ui.Rect("Coin Icon", face, k_Centre, {62.f, 0.f}, {34.f, 34.f}), Art::k_Coin);
    i_Ui.Label(i_Ui.Rect("Coin Text", face, k_Centre, {112.f, 0.f}, {70.f, 44.f}), "", 30, k_Gold,
               Engine::TextAnchor::MiddleLeft);
    // The sender goes on the same object as the button, and only when there is a reward to pay.
    face->AddComponent<BrindleSDKSlim::CollectableSender>();
  }
  UiBuilder::AdoptGraphics(button);
  return button;
}

// "Claim RV Button": the dial with its swinging needle over the video button with the multiplied amount.
void AddClaimWidget(UiBuilder& i_Ui, GameObject* i_Group) {
  // The template builds the widget's objects; this function picks only the pictures and the final
  // position.
  BrindleSDKSlim::ClaimMoneyLook look;
  look.dial = Art::k_ClaimDial;
  look.needle = Art::k_ClaimNeedle;
  look.coin = Art::k_Coin;
  look.button = Art::k_ButtonGreen;
  look.play = Art::k_IconVideo;
  BrindleSDKSlim::Button_ClaimMoney_RV_1& claim = BrindleSDKSlim::ClaimMoneyTemplate::Build(i_Ui.Scene(), *i_Group, look);
  claim.GetGameObject().GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.f, 20.f});
}

void BuildLevelCompleted(UiBuilder& i_Ui, GameObject* i_Canvas) {
  GameObject* group = AddScreen<Screen_LevelCompleted>(i_Ui, i_Canvas, "Screen_LevelCompleted");
  AddDim(i_Ui, group);
  AddHeader(i_Ui, group, "过关!");
  AddClaimWidget(i_Ui, group);
  // Passing true adds the plain reward, which the revive screen's refusal goes without.
  AddNoThanks(i_Ui, group, {0.f, -230.f}, true);
  AddConfetti(i_Ui, group, "Confetti Left", {-170.f, -200.f});
  AddConfetti(i_Ui, group, "Confetti Right", {170.f, -200.f});
}

void BuildRevive(UiBuilder& i_Ui, GameObject* i_Canvas) {
  GameObject* group = AddScreen<Screen_LevelFailedwithRevive>(i_Ui, i_Canvas, "Screen_LevelFailedwithRevive");
  AddDim(i_Ui, group);
  AddHeader(i_Ui, group, "复活?");
  Engine::RectTransform& track = i_Ui.Rect("RV Track", group, k_Centre, {0.f, 70.f}, {240.f, 240.f});
  // The faint ring is the track and stays whole. The green one is its child, stretched to the same
  // size with the same picture, so the two line up exactly.
  i_Ui.Picture(track, Art::k_Ring, Engine::Color(1.f, 1.f, 1.f, 0.2f));
  Engine::Image& circle = i_Ui.Picture(i_Ui.Stretch("RV Circle", &track.GetGameObject()), Art::k_Ring,
                                       Engine::Color(0.36f, 0.86f, 0.42f));
  // A radial fill lets the green ring show as a partial arc over the track, which a plain image
  // could not do.
  circle.type = Engine::Image::Type::Filled;
  circle.fillMethod = Engine::Image::FillMethod::Radial360;
  circle.fillOrigin = 2;  // from the top
  // Being a child of the track, the number stays in the middle of the ring if the track is moved.
  Engine::RectTransform& time = i_Ui.Rect("Revive Time", &track.GetGameObject(), k_Centre, {0.f, 0.f}, {160.f, 120.f});
  i_Ui.Label(time, "", 96);
  AddPulse(time.GetGameObject());
  // The same helper as on the failed screen, here with the rewarded-video kind of button.
  AddWideButton<ExtendedButton_RV>(i_Ui, group, "Revive Button", k_Centre, {0.f, -140.f}, Art::k_IconVideo, "复活");
  AddNoThanks(i_Ui, group, {0.f, -250.f}, false);
}

// The failed screen has a single way out, the restart button, with neither a video offer nor a
// refusal.
void BuildLevelFailed(UiBuilder& i_Ui, GameObject* i_Canvas) {
  GameObject* group = AddScreen<Screen_LevelFailed>(i_Ui, i_Canvas, "Screen_LevelFailed");
  AddDim(i_Ui, group);
  AddHeader(i_Ui, group, "失败");
  AddWideButton<ExtendedButton>(i_Ui, group, "Tap To Restart", k_Centre, {0.f, -60.f}, Art::k_IconRestart,
                                "重新开始");
}

}  // namespace

// The three screens are siblings on the canvas, and each is left inactive by AddScreen.
void BuildLevelEndScreens(UiBuilder& i_Ui, GameObject* i_Canvas) {
  BuildLevelCompleted(i_Ui, i_Canvas);
  BuildRevive(i_Ui, i_Canvas);
  BuildLevelFailed(i_Ui, i_Canvas);
}

}  // namespace Popfall
