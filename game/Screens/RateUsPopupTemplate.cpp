/*
 * Builds the rate-us popup as a tree of objects on its own canvas and hands the parts to the
 * RateUsPopUp component. The component is created and given its schema first, because the panel,
 * the texts, the stars and the Yes button read their pictures and colours from it. The whole tree
 * hangs below one "Popup" object, which is switched off at the end.
 */
#include "game/Screens/RateUsPopupTemplate.h"

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/Screens/ArtNames.h"
#include "game/Screens/ScreenCanvas.h"
#include "game/Screens/UiBuilder.h"
#include "sdk/Menus/RateUs/RateUsPopUp.h"

namespace Popfall {

namespace {

using Engine::GameObject;
using Engine::Vector2;

const Vector2 k_RateUsCentre{0.5f, 0.5f};
const Engine::Color k_RateUsInk(0.22f, 0.24f, 0.36f);
const Engine::Color k_RateUsShade(0.05f, 0.06f, 0.12f, 0.66f);
constexpr int k_RateUsStarCount = 5;
constexpr float k_RateUsStarStep = 74.f;

BrindleSDKSlim::RateUsPopupSchema RateUsLook() {
  BrindleSDKSlim::RateUsPopupSchema schema;
  schema.PanelBg = Art::k_Panel;
  schema.TitleTextColor = k_RateUsInk;
  schema.StarOn = Art::k_StarOn;
  schema.StarOff = Art::k_StarOff;
  schema.YesButtonBg = Art::k_ButtonGreen;
  return schema;
}

Engine::Button& AddRateUsAnswer(UiBuilder& i_Ui, GameObject* i_Panel, const char* i_Name, Vector2 i_Position,
                                Vector2 i_Size, const std::string& i_Sprite, const char* i_Caption) {
  Engine::RectTransform& rect = i_Ui.Rect(i_Name, i_Panel, k_RateUsCentre, i_Position, i_Size);
  Engine::Image& face = i_Ui.Picture(rect, i_Sprite);
  face.preserveAspect = false;
  // The button is pressed through the picture on its object, so that picture has to take touches.
  face.raycastTarget = true;
  // The label gets 80 percent of the button's size: 224 by 68.8 for the 280 by 86 Yes button.
  i_Ui.Label(i_Ui.Rect("Label", &rect.GetGameObject(), k_RateUsCentre, {0.f, 3.f}, i_Size * 0.8f), i_Caption, 30);
  return *rect.GetGameObject().AddComponent<Engine::Button>();
}

void AddRateUsStars(UiBuilder& i_Ui, GameObject* i_Panel, BrindleSDKSlim::RateUsPopUp& io_Popup) {
  Engine::RectTransform& row = i_Ui.Rect("Stars", i_Panel, k_RateUsCentre, {0.f, 30.f}, {380.f, 80.f});
  for (int i = 0; i < k_RateUsStarCount; ++i) {
    // Centres the row around zero: star 0 lies at (0 - 2) * 74 = -148, star 2 at 0 and star 4 at
    // 148. Stars 68 wide leave gaps of 6.
    const float x = (static_cast<float>(i) - (k_RateUsStarCount - 1) * 0.5f) * k_RateUsStarStep;
    const std::string name = "Star " + std::to_string(i + 1);
    Engine::RectTransform& rect = i_Ui.Rect(name.c_str(), &row.GetGameObject(), k_RateUsCentre, {x, 0.f}, {68.f, 68.f});
    Engine::Image& star =
        i_Ui.Picture(rect, io_Popup.StarsOnByDefault ? io_Popup.SelectedSchema.StarOn : io_Popup.SelectedSchema.StarOff);
    star.raycastTarget = true;
    // The image and the button of one star go in together, so the same index in both lists means
    // the same star.
    io_Popup.Stars.emplace_back(&star);
    io_Popup.StarsButtons.emplace_back(rect.GetGameObject().AddComponent<Engine::Button>());
  }
}

}  // namespace

BrindleSDKSlim::RateUsPopUp& BuildRateUsPopup(Engine::Scene& i_Scene) {
  UiBuilder ui(i_Scene);
  GameObject* canvas = &BuildScreenCanvas(i_Scene, "RateUsPopUp", k_RateUsSortingOrder).GetGameObject();
  auto& popup = *canvas->AddComponent<BrindleSDKSlim::RateUsPopUp>();
  // Has to be set before the panel and the stars are built, since they read it through the popup.
  popup.SelectedSchema = RateUsLook();
  GameObject* root = &ui.Stretch("Popup", canvas).GetGameObject();
  ui.Picture(ui.Stretch("Dim", root), "", k_RateUsShade).raycastTarget = true;
  Engine::RectTransform& panelRect = ui.Rect("Panel", root, k_RateUsCentre, {0.f, 30.f}, {460.f, 470.f});
  ui.Picture(panelRect, popup.SelectedSchema.PanelBg).preserveAspect = false;
  GameObject* panel = &panelRect.GetGameObject();
  ui.Label(ui.Rect("Title", panel, {0.5f, 1.f}, {0.f, -56.f}, {380.f, 56.f}), "喜欢这个游戏吗？", 36,
           popup.SelectedSchema.TitleTextColor);
  ui.Label(ui.Rect("Message", panel, {0.5f, 1.f}, {0.f, -128.f}, {380.f, 40.f}), "给我们打个分吧", 26,
           popup.SelectedSchema.TitleTextColor);
  AddRateUsStars(ui, panel, popup);
  popup.ButtonYes = &AddRateUsAnswer(ui, panel, "ButtonYes", {0.f, -70.f}, {280.f, 86.f},
                                     popup.SelectedSchema.YesButtonBg, "评分");
  // Later and No mirror each other at 106 either side of the middle; at 190 wide they leave 22
  // between them.
  popup.ButtonLater = &AddRateUsAnswer(ui, panel, "ButtonLater", {-106.f, -170.f}, {190.f, 70.f}, Art::k_ButtonBlue,
                                       "稍后");
  popup.ButtonNo = &AddRateUsAnswer(ui, panel, "ButtonNo", {106.f, -170.f}, {190.f, 70.f}, Art::k_ButtonBlue, "不了");
  // The root is the object below the canvas, not the canvas itself: the component sits on the
  // canvas, and switching that off would switch the component off too.
  popup.CanvasRoot = root;
  root->SetActive(false);
  return popup;
}

}  // namespace Popfall
