/*
 * Builds the canvas that holds the game's menu screens: welcome, gameplay, settings and consent
 * here, and the level-end ones through BuildLevelEndScreens. Each screen starts inactive and
 * transparent from AddScreen, and small helpers fill its group with round buttons, purchase
 * buttons, toggle rows and links. Only structure and look are set here: many texts are left empty,
 * and no click handlers are attached. The component that lists the screens is added to the canvas
 * after them.
 */
#include "game/Screens/ScreenTemplates.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/Screens/ArtNames.h"
#include "game/Screens/BuyDart.h"
#include "game/Screens/BuyMerge.h"
#include "game/Screens/BuyPopulation.h"
#include "game/Screens/LevelEndTemplates.h"
#include "game/Screens/ScreenCanvas.h"
#include "game/Screens/ScreenLayout.h"
#include "game/Screens/Screen_GDPR.h"
#include "game/Screens/Screen_Gameplay.h"
#include "game/Screens/Screen_Settings.h"
#include "game/Screens/Screen_Welcome.h"
#include "game/Screens/SettingsButton.h"
#include "game/Screens/UiBuilder.h"
#include "game/Screens/VibrationButton.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"
#include "sdk/Menus/Buttons/ImageToggle.h"
#include "sdk/Menus/Buttons/ToggleButton2.h"
#include "sdk/Menus/Screens/MenuScreensRefs.h"

namespace Popfall {

namespace {

using BrindleSDKSlim::ExtendedButton;
using Engine::GameObject;
using Engine::Vector2;

using namespace ScreenLayout;

const Engine::Color k_Link(0.16f, 0.45f, 0.9f);

// Turns a rect that the caller has already placed into a round button, so the same code serves the
// settings face and the close button.
ExtendedButton& RoundIconButton(UiBuilder& i_Ui, Engine::RectTransform& i_Rect, const char* i_Icon) {
  ExtendedButton& button = i_Ui.Button(i_Rect, Art::k_ButtonRound);
  i_Ui.Picture(i_Ui.Rect("Icon", &i_Rect.GetGameObject(), k_Centre, {0.f, 2.f}, {44.f, 44.f}), i_Icon);
  // Follows the icon, so that the icon exists when the button adopts its graphics.
  UiBuilder::AdoptGraphics(button);
  return button;
}

// "Buy …" with its "Button": an icon, a caption and the price beside a coin.
template <typename Buy>
GameObject* AddPurchaseButton(UiBuilder& i_Ui, GameObject* i_Parent, const char* i_Name, float i_X,
                              const char* i_Icon, const char* i_Caption) {
  // i_X counts from the bottom centre. The welcome screen uses -172, 0 and 172, so buttons 156
  // wide stand 16 apart and the row takes 500 of the 540 reference width.
  Engine::RectTransform& root = i_Ui.Rect(i_Name, i_Parent, k_Bottom, {i_X, 104.f}, {156.f, 150.f});
  // The part to press is a child that fills the root, while the Buy component goes on the root
  // itself. Code that wants the button has to look one level down.
  Engine::RectTransform& rect = i_Ui.Stretch("Button", &root.GetGameObject());
  ExtendedButton& button = i_Ui.Button(rect, Art::k_ButtonBlue);
  GameObject* face = &rect.GetGameObject();
  i_Ui.Picture(i_Ui.Rect("Icon", face, k_Centre, {0.f, 30.f}, {70.f, 70.f}), i_Icon);
  i_Ui.Label(i_Ui.Rect("Caption", face, k_Centre, {0.f, -18.f}, {140.f, 28.f}), i_Caption, 22);
  i_Ui.Picture(i_Ui.Rect("Coin", face, k_Centre, {-44.f, -50.f}, {30.f, 30.f}), Art::k_Coin);
  // The price starts empty and is aligned left, so it begins at the same distance from the coin
  // however long the number is.
  i_Ui.Label(i_Ui.Rect("Price Amount", face, k_Centre, {12.f, -50.f}, {96.f, 32.f}), "", 26,
             Engine::Color(1.f, 0.93f, 0.55f), Engine::TextAnchor::MiddleLeft);
  // Attached after the face, the icon and the price, so that all of them exist below the root by
  // then.
  root.GetGameObject().AddComponent<Buy>();
  UiBuilder::AdoptGraphics(button);
  return &root.GetGameObject();
}

void AddCornerButtons(UiBuilder& i_Ui, GameObject* i_Group) {
  Engine::RectTransform& settings =
      i_Ui.Rect("SettingsButton", i_Group, k_TopRight, {-52.f, -48.f}, {72.f, 72.f});
  // As with the purchase buttons, the pressable face is a child named "Button" and the component
  // sits on the parent.
  Engine::RectTransform& settingsFace = i_Ui.Stretch("Button", &settings.GetGameObject());
  RoundIconButton(i_Ui, settingsFace, Art::k_IconSettings);
  settings.GetGameObject().AddComponent<SettingsButton>();

  Engine::RectTransform& vibration =
      i_Ui.Rect("VibrationButton", i_Group, k_TopRight, {-52.f, -48.f}, {72.f, 72.f});
  Engine::RectTransform& face = i_Ui.Stretch("Button", &vibration.GetGameObject());
  ExtendedButton& button = i_Ui.Button(face, Art::k_ButtonRound);
  // The toggle holds both pictures, which share one place and size, so changing from one to the
  // other does not shift the icon.
  auto* toggle = face.GetGameObject().AddComponent<BrindleSDKSlim::ImageToggle>();
  toggle->OnImage = &i_Ui.Picture(i_Ui.Rect("On", &face.GetGameObject(), k_Centre, {0.f, 2.f}, {44.f, 44.f}),
                                  Art::k_IconVibrationOn);
  toggle->OffImage = &i_Ui.Picture(
      i_Ui.Rect("Off", &face.GetGameObject(), k_Centre, {0.f, 2.f}, {44.f, 44.f}), Art::k_IconVibrationOff);
  UiBuilder::AdoptGraphics(button);
  vibration.GetGameObject().AddComponent<VibrationButton>();
}

void BuildWelcome(UiBuilder& i_Ui, GameObject* i_Canvas) {
  GameObject* group = AddScreen<Screen_Welcome>(i_Ui, i_Canvas, "Screen_Welcome");
  Engine::RectTransform& start =
      i_Ui.Rect("Tap To Start Button", group, k_Bottom, {0.f, 252.f}, {300.f, 92.f});
  ExtendedButton& button = i_Ui.Button(start, Art::k_ButtonGreen);
  i_Ui.Picture(i_Ui.Rect("Icon", &start.GetGameObject(), {0.f, 0.5f}, {62.f, 4.f}, {44.f, 44.f}),
               Art::k_IconPlay);
  i_Ui.Label(i_Ui.Rect("Label", &start.GetGameObject(), k_Centre, {24.f, 4.f}, {180.f, 60.f}), "开始", 40);
  UiBuilder::AdoptGraphics(button);
  AddPurchaseButton<BuyDart>(i_Ui, group, "Buy Dart", -172.f, Art::k_IconDart, "飞镖");
  // The badge code below finds this object by its name and then its child "Button", so a new name
  // has to be changed in both places.
  AddPurchaseButton<BuyPopulation>(i_Ui, group, "Buy Population", 0.f, Art::k_IconPopulation, "容量");
  AddPurchaseButton<BuyMerge>(i_Ui, group, "Buy Merge", 172.f, Art::k_IconMerge, "合并");
  // The population sits in a badge at the top corner of its button.
  GameObject* population = group->FindDescendant("Buy Population")->FindDescendant("Button");
  Engine::RectTransform& badge = i_Ui.Rect("Badge", population, k_TopRight, {-26.f, -18.f}, {64.f, 30.f});
  i_Ui.Picture(badge, Art::k_Pill).preserveAspect = false;
  i_Ui.Label(i_Ui.Rect("Population", &badge.GetGameObject(), k_Centre, {0.f, 0.f}, {56.f, 26.f}), "", 20);
  // Adopts a second time, because AddPurchaseButton did so before the badge and its text existed.
  UiBuilder::AdoptGraphics(*population->GetComponent<ExtendedButton>());
  AddCornerButtons(i_Ui, group);
}

// The screen gets just its faded group, and the returned pointer is dropped because nothing is put
// inside.
void BuildGameplay(UiBuilder& i_Ui, GameObject* i_Canvas) {
  // The round's hint to steer is the drag tutorial's (game/Tutorials).
  AddScreen<Screen_Gameplay>(i_Ui, i_Canvas, "Screen_Gameplay");
}

// A row has three layers: the row object with the ToggleButton2, a face with the button and the
// ImageToggle, and the On and Off pictures that fill the face. The title is left empty and each
// row is told apart by its name.
BrindleSDKSlim::ToggleButton2& AddToggleRow(UiBuilder& i_Ui, GameObject* i_Panel, const char* i_Name,
                                            float i_Y) {
  Engine::RectTransform& row = i_Ui.Rect(i_Name, i_Panel, k_Centre, {0.f, i_Y}, {340.f, 76.f});
  i_Ui.Label(i_Ui.Rect("Title", &row.GetGameObject(), {0.f, 0.5f}, {90.f, 0.f}, {170.f, 56.f}), "", 34, k_Ink,
             Engine::TextAnchor::MiddleLeft);
  Engine::RectTransform& face =
      i_Ui.Rect("Button", &row.GetGameObject(), {1.f, 0.5f}, {-66.f, 0.f}, {124.f, 62.f});
  // Made by hand rather than through i_Ui.Button, as the face needs an image without a sprite of
  // its own. The button's m_OriginalImage therefore has to be set here as well.
  auto* image = face.GetGameObject().AddComponent<Engine::Image>();
  image->color = Engine::Color::Clear();  // the toggle pictures are the face
  auto* button = face.GetGameObject().AddComponent<ExtendedButton>();
  button->m_OriginalImage = image;
  auto* toggle = face.GetGameObject().AddComponent<BrindleSDKSlim::ImageToggle>();
  toggle->OnImage = &i_Ui.Picture(i_Ui.Stretch("On", &face.GetGameObject()), Art::k_ToggleOn);
  toggle->OffImage = &i_Ui.Picture(i_Ui.Stretch("Off", &face.GetGameObject()), Art::k_ToggleOff);
  UiBuilder::AdoptGraphics(*button);
  // Added last, when the title and the face are already below the row.
  return *row.GetGameObject().AddComponent<BrindleSDKSlim::ToggleButton2>();
}

void BuildSettings(UiBuilder& i_Ui, GameObject* i_Canvas) {
  GameObject* group = AddScreen<Screen_Settings>(i_Ui, i_Canvas, "Screen_Settings");
  AddDim(i_Ui, group);
  Engine::RectTransform& panel = i_Ui.Rect("Panel", group, k_Centre, {0.f, 40.f}, {420.f, 380.f});
  i_Ui.Picture(panel, Art::k_Panel).preserveAspect = false;
  i_Ui.Label(i_Ui.Rect("Header", &panel.GetGameObject(), {0.5f, 1.f}, {0.f, -56.f}, {300.f, 60.f}), "设置",
             44, k_Ink);
  // The rows are centred 110 apart and are 76 high, which leaves 34 between them.
  AddToggleRow(i_Ui, &panel.GetGameObject(), "Sound Toggle", 10.f);
  AddToggleRow(i_Ui, &panel.GetGameObject(), "Vibration Toggle", -100.f);
  Engine::RectTransform& close =
      i_Ui.Rect("CloseButton", &panel.GetGameObject(), k_TopRight, {-18.f, -18.f}, {72.f, 72.f});
  RoundIconButton(i_Ui, close, Art::k_IconClose);
}

// i_Button names the object to press and i_Text the label inside it, so the two can be found
// separately. The clear image gives the link an area to press without a visible face; the rows at
// 60 and 0 are 48 high and leave 12 between them.
ExtendedButton& AddLinkButton(UiBuilder& i_Ui, GameObject* i_Panel, const char* i_Button, const char* i_Text,
                              float i_Y) {
  Engine::RectTransform& rect = i_Ui.Rect(i_Button, i_Panel, k_Centre, {0.f, i_Y}, {320.f, 48.f});
  auto* image = rect.GetGameObject().AddComponent<Engine::Image>();
  image->color = Engine::Color::Clear();
  auto* button = rect.GetGameObject().AddComponent<ExtendedButton>();
  button->m_OriginalImage = image;
  i_Ui.Label(i_Ui.Stretch(i_Text, &rect.GetGameObject()), "", 30, k_Link);
  UiBuilder::AdoptGraphics(*button);
  return *button;
}

void BuildConsent(UiBuilder& i_Ui, GameObject* i_Canvas) {
  GameObject* group = AddScreen<Screen_GDPR>(i_Ui, i_Canvas, "Screen_GDPR");
  AddDim(i_Ui, group);
  Engine::RectTransform& panel = i_Ui.Rect("Panel", group, k_Centre, {0.f, 0.f}, {460.f, 520.f});
  i_Ui.Picture(panel, Art::k_Panel).preserveAspect = false;
  GameObject* inside = &panel.GetGameObject();
  // None of this screen's texts is written here, neither the title, the links, the condition nor
  // the accept label; only their names, places and sizes are fixed.
  i_Ui.Label(i_Ui.Rect("Title", inside, {0.5f, 1.f}, {0.f, -70.f}, {400.f, 80.f}), "", 32, k_Ink);
  AddLinkButton(i_Ui, inside, "TermsOfServiceButton", "TermsOfService", 60.f);
  AddLinkButton(i_Ui, inside, "PrivacyPolicyButton", "PrivacyPolicy", 0.f);
  i_Ui.Label(i_Ui.Rect("AgreeCondition", inside, k_Centre, {0.f, -70.f}, {410.f, 40.f}), "", 22, k_Ink);
  // Placed from the panel's bottom edge, while the title hangs from the top and the links from the
  // middle. A change of panel height therefore changes the gaps between them.
  Engine::RectTransform& accept = i_Ui.Rect("AcceptButton", inside, {0.5f, 0.f}, {0.f, 80.f}, {280.f, 88.f});
  ExtendedButton& button = i_Ui.Button(accept, Art::k_ButtonGreen);
  i_Ui.Label(i_Ui.Rect("Accept", &accept.GetGameObject(), k_Centre, {0.f, 4.f}, {240.f, 60.f}), "", 36);
  UiBuilder::AdoptGraphics(button);
}

}  // namespace

void BuildScreens(Engine::Scene& i_Scene) {
  UiBuilder ui(i_Scene);
  GameObject* canvas = &BuildScreenCanvas(i_Scene, "Screens", k_ScreensSortingOrder).GetGameObject();
  BuildWelcome(ui, canvas);
  BuildGameplay(ui, canvas);
  BuildSettings(ui, canvas);
  BuildConsent(ui, canvas);
  BuildLevelEndScreens(ui, canvas);
  // Comes after the screens, so they are all below the canvas when it is added. ScreenOpener finds
  // screens by name through this component, so a screen's object name is also its key.
  canvas->AddComponent<BrindleSDKSlim::MenuScreensRefs>();
}

}  // namespace Popfall
