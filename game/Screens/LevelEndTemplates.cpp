#include "game/Screens/LevelEndTemplates.h"

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "game/Screens/ArtNames.h"
#include "game/Screens/ScreenLayout.h"
#include "game/Screens/Screen_LevelFailed.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"

namespace Popfall {

namespace {

using BrindleSDKSlim::ExtendedButton;
using Engine::GameObject;
using namespace ScreenLayout;

const Engine::Color k_Gold(1.f, 0.86f, 0.3f);

// The ribbon with its header and, under it, the level caption "Level ID".
void AddHeader(UiBuilder& i_Ui, GameObject* i_Group, const char* i_Header) {
  Engine::RectTransform& ribbon = i_Ui.Rect("Ribbon", i_Group, k_Top, {0.f, -170.f}, {440.f, 99.f});
  i_Ui.Picture(ribbon, Art::k_Ribbon).preserveAspect = false;
  i_Ui.Label(i_Ui.Rect("Header", &ribbon.GetGameObject(), k_Centre, {0.f, 5.f}, {320.f, 64.f}), i_Header, 46);
  i_Ui.Label(i_Ui.Rect("Level ID", i_Group, k_Top, {0.f, -270.f}, {360.f, 70.f}), "", 52, k_Gold);
}

// A wide button with an icon and a caption.
template <typename ButtonType>
ButtonType& AddWideButton(UiBuilder& i_Ui, GameObject* i_Parent, const char* i_Name, Engine::Vector2 i_Anchor,
                          Engine::Vector2 i_Position, const char* i_Icon, const char* i_Caption) {
  Engine::RectTransform& rect = i_Ui.Rect(i_Name, i_Parent, i_Anchor, i_Position, {300.f, 92.f});
  auto& button = i_Ui.ButtonOfKind<ButtonType>(rect, Art::k_ButtonGreen);
  i_Ui.Picture(i_Ui.Rect("Icon", &rect.GetGameObject(), {0.f, 0.5f}, {58.f, 4.f}, {48.f, 48.f}), i_Icon);
  i_Ui.Label(i_Ui.Rect("Label", &rect.GetGameObject(), k_Centre, {26.f, 4.f}, {190.f, 60.f}), i_Caption, 38);
  UiBuilder::AdoptGraphics(button);
  return button;
}

void BuildLevelFailed(UiBuilder& i_Ui, GameObject* i_Canvas) {
  GameObject* group = AddScreen<Screen_LevelFailed>(i_Ui, i_Canvas, "Screen_LevelFailed");
  AddDim(i_Ui, group);
  AddHeader(i_Ui, group, "失败");
  AddWideButton<ExtendedButton>(i_Ui, group, "Tap To Restart", k_Centre, {0.f, -60.f}, Art::k_IconRestart,
                                "重新开始");
}

}  // namespace

void BuildLevelEndScreens(UiBuilder& i_Ui, GameObject* i_Canvas) { BuildLevelFailed(i_Ui, i_Canvas); }

}  // namespace Popfall
