/*
 * Builds the HUD in code and registers the builders of the objects that show money being earned.
 * The canvas comes first, then the input area, the visible parts in one group, and the HUD
 * manager, which is given the counter. The collectables setting chooses between two kinds of
 * counter, and child names and component must change together. The earn messages live on a
 * separate world-space canvas, and their builders run only when the scene uses the templates.
 */
#include "game/Screens/HudTemplate.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Screens/ArtNames.h"
#include "game/Screens/CoinUpdater.h"
#include "game/Screens/HUDManager.h"
#include "game/Screens/ScreenCanvas.h"
#include "game/Screens/ScreenLayout.h"
#include "game/Screens/UiBuilder.h"
#include "sdk/Collectables/CollectableEarnMessage.h"
#include "sdk/Collectables/CollectableManager.h"
#include "sdk/Collectables/CollectableUI.h"
#include "sdk/Collectables/CollectableUpdater.h"
#include "sdk/Collectables/EarnCoinUI.h"
#include "sdk/Collectables/FaceCamera.h"
#include "sdk/Collectables/UniversalCollectableSender.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"
#include "sdk/Menus/HUD/ProgressBar.h"
#include "sdk/Menus/Tweens/Scaler.h"

namespace Popfall {

namespace {

using Engine::Vector2;
const Vector2 k_TopLeft{0.f, 1.f};
const Vector2 k_Top{0.5f, 1.f};
using ScreenLayout::k_Gold;
// Canvas units of the earn messages in one world unit: their texts are laid out at a readable size.
constexpr float k_WorldCanvasUnits = 50.f;
constexpr float k_EarnOutlineWidth = 3.f;  // canvas units, against a 40-unit font
constexpr Engine::Color k_EarnOutlineColor = Engine::Color::FromRgba8(70, 35, 0);

// An invisible button over the whole canvas that catches the presses of the game itself. The image
// is kept, though fully transparent, because a pointer needs a graphic to hit.
void AddInputArea(UiBuilder& i_Ui, Engine::GameObject* i_Canvas) {
  Engine::RectTransform& rect = i_Ui.Stretch("Input", i_Canvas);
  auto* image = rect.GetGameObject().AddComponent<Engine::Image>();
  image->color = Engine::Color::Clear();
  auto* button = rect.GetGameObject().AddComponent<BrindleSDKSlim::ExtendedButton>();
  // Tint, scaling and haptics are all switched off, as each touch during play would otherwise set
  // off button feedback.
  button->transition = Engine::Button::Transition::None;
  button->CanDoScaleAnim = false;
  button->CanDoHaptics = false;
  button->ResetWhenDisabled = false;
  button->m_OriginalImage = image;
}

// Two yoyo loops make one pop: from 1 up to the given scale and back to 1. The start scale is set
// outright, so a pop that begins while another is running does not grow from a half-way size.
void AddPopAnimation(Engine::GameObject& i_Object, float i_Scale) {
  auto* pop = i_Object.AddComponent<BrindleSDKSlim::Scaler>();
  pop->FinalScale = Engine::Vector3(i_Scale);
  pop->SetInitialScaleStart = true;
  pop->InitialScale = Engine::Vector3(1.f);
  pop->Duration = 0.08f;
  pop->LoopCount = 2;
  pop->LoopType = Engine::eLoopType::Yoyo;
  pop->UpdateFrameIndependant = true;
}

// With collectables switched off the HUD carries the older coin counter, found by the coin names.
void AddCoinCounter(UiBuilder& i_Ui, Engine::GameObject* i_Group) {
  // Read once while building, so a later change of the setting does not swap the counter.
  const bool collectables = BrindleSDKSlim::GameConfigBase::Current().HUD.IsUseCollectables;
  Engine::RectTransform& counter =
      i_Ui.Rect("Coin Counter", i_Group, k_TopLeft, {100.f, -48.f}, {170.f, 56.f});
  i_Ui.Picture(i_Ui.Stretch("Background", &counter.GetGameObject()), Art::k_Pill).preserveAspect = false;
  // The icon, target and text names switch together with the component added below; a mixed set
  // would leave that component without its parts.
  Engine::RectTransform& icon = i_Ui.Rect(collectables ? "Collectable Icon" : "CoinIcon",
                                          &counter.GetGameObject(), {0.f, 0.5f}, {26.f, 0.f}, {56.f, 56.f});
  i_Ui.Picture(icon, Art::k_Coin);
  AddPopAnimation(icon.GetGameObject(), 1.3f);
  // A child of the icon, so the point where coins land stays with the icon wherever the layout
  // puts it.
  i_Ui.Rect(collectables ? "Collectable Move Target" : "CoinMoveTarget", &icon.GetGameObject(), {0.5f, 0.5f},
            {0.f, 0.f}, {40.f, 40.f});
  Engine::RectTransform& text = i_Ui.Rect(collectables ? "Collectable Text" : "CoinText",
                                          &counter.GetGameObject(), {0.5f, 0.5f}, {20.f, 0.f}, {104.f, 44.f});
  // The braces are a placeholder for the amount, used because the text format is switched on
  // below.
  i_Ui.Label(text, "{0}", 30, Engine::Color::White(), Engine::TextAnchor::MiddleCenter);
  BrindleSDKSlim::CollectableContainer* updater =
      collectables ? static_cast<BrindleSDKSlim::CollectableContainer*>(
                         counter.GetGameObject().AddComponent<BrindleSDKSlim::CollectableUpdater>())
                   : counter.GetGameObject().AddComponent<CoinUpdater>();
  updater->m_IsUseTextFormat = true;
}

void AddLevelCaption(UiBuilder& i_Ui, Engine::GameObject* i_Group) {
  Engine::RectTransform& panel = i_Ui.Rect("Level Panel", i_Group, k_Top, {20.f, -48.f}, {140.f, 56.f});
  i_Ui.Picture(i_Ui.Stretch("Background", &panel.GetGameObject()), Art::k_Pill).preserveAspect = false;
  Engine::RectTransform& text =
      i_Ui.Rect("Level ID", &panel.GetGameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {130.f, 46.f});
  // Built empty, so only the pill shows until a text is set.
  i_Ui.Label(text, "", 32, Engine::Color::White());
}

void AddProgressBar(UiBuilder& i_Ui, Engine::GameObject* i_Group) {
  Engine::RectTransform& bar = i_Ui.Rect("ProgressBar", i_Group, k_Top, {0.f, -96.f}, {240.f, 20.f});
  i_Ui.Picture(bar, Art::k_ProgressBack).preserveAspect = false;
  Engine::Image& fill = i_Ui.Picture(i_Ui.Stretch("Fill", &bar.GetGameObject()), Art::k_ProgressFill);
  fill.preserveAspect = false;
  // Progress is shown by how much of the picture is drawn; the rect keeps the full size of the
  // bar.
  fill.type = Engine::Image::Type::Filled;
  fill.fillMethod = Engine::Image::FillMethod::Horizontal;
  auto* progress = bar.GetGameObject().AddComponent<BrindleSDKSlim::ProgressBar>();
  progress->ProgressBarImage = &fill;
  bar.GetGameObject().SetActive(false);  // nothing in the game shows it yet
}

// The HUD's own sender flies rewards from any screen point; placed from the bottom-left corner.
void AddUniversalSender(UiBuilder& i_Ui, Engine::GameObject* i_Canvas) {
  Engine::RectTransform& sender =
      i_Ui.Rect("Collectable Sender", i_Canvas, {0.f, 0.f}, {0.f, 0.f}, {56.f, 56.f});
  sender.GetGameObject().AddComponent<BrindleSDKSlim::UniversalCollectableSender>();
}

void BuildCollectableManager(Engine::Scene& i_Scene, Engine::GameObject* i_ManagersRoot) {
  Engine::GameObject* object = i_Scene.CreateGameObject("CollectableManager", i_ManagersRoot);
  auto* rect = object->AddComponent<Engine::RectTransform>();
  // With no size of its own the canvas is a mere origin, and centre-anchored children are placed
  // from that point.
  rect->SetSizeDelta(Vector2{0.f});
  auto* canvas = object->AddComponent<Engine::Canvas>();
  canvas->renderMode = Engine::Canvas::RenderMode::WorldSpace;
  // At 50 units to one world unit the scale is 0.02, so an earn message of 150 x 56 units measures
  // 3 x 1.12 in the world.
  object->GetTransform().SetLocalScale(Engine::Vector3(1.f / k_WorldCanvasUnits));
  object->AddComponent<BrindleSDKSlim::CollectableManager>();
}

// Returns the root, which holds the behaviour, while the pill, icon and text sit in a group below
// it.
Engine::GameObject* BuildEarnMessage(Engine::Scene& i_Scene, Engine::GameObject* i_Parent) {
  UiBuilder ui(i_Scene);
  Engine::RectTransform& root = ui.Rect("Earn Message", i_Parent, {0.5f, 0.5f}, {0.f, 0.f}, {150.f, 56.f});
  Engine::RectTransform& group = ui.Stretch("Canvas Group", &root.GetGameObject());
  // The message is only for show and must not take a tap meant for something else.
  group.GetGameObject().AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
  ui.Picture(ui.Stretch("Background", &group.GetGameObject()), Art::k_Pill).preserveAspect = false;
  ui.Picture(ui.Rect("Icon", &group.GetGameObject(), {0.f, 0.5f}, {26.f, 0.f}, {46.f, 46.f}), Art::k_Coin);
  Engine::Text& text = ui.Label(
      ui.Rect("Text", &group.GetGameObject(), {0.5f, 0.5f}, {22.f, 0.f}, {104.f, 50.f}), "+{0}", 40, k_Gold);
  // Gold alone is lost on the light skies and on yellow balloons.
  text.outlineWidth = k_EarnOutlineWidth;
  text.outlineColor = k_EarnOutlineColor;
  // Hangs from the root beside the group, so fading or scaling the group leaves the sparkles
  // alone.
  Engine::GameObject* particles = i_Scene.CreateGameObject("Earn Particles", &root.GetGameObject());
  auto* system = particles->AddComponent<Engine::ParticleSystem>(64);
  // With no loop, no start on awake and a zero rate, the system emits nothing by itself; a burst
  // has to be asked for.
  system->looping = false;
  system->playOnAwake = false;
  system->rateOverTime = 0.f;
  system->duration = 0.5f;
  system->gravityModifier = 1.f;
  system->texture = Art::k_Sparkle;
  system->startColor = Engine::MinMaxColor(k_Gold, Engine::Color::White());
  // Added once the children exist, so a lookup made at that moment can find them.
  root.GetGameObject().AddComponent<BrindleSDKSlim::CollectableEarnMessage>();
  root.GetGameObject().AddComponent<BrindleSDKSlim::FaceCamera>();  // stays readable if the camera turns
  return &root.GetGameObject();
}

Engine::GameObject* BuildCollectableToken(Engine::Scene& i_Scene, Engine::GameObject* i_Parent) {
  UiBuilder ui(i_Scene);
  Engine::RectTransform& root =
      ui.Rect("Collectable Token", i_Parent, {0.5f, 0.5f}, {0.f, 0.f}, {34.f, 34.f});
  // The same picture as the counter's icon, so the flying token reads as the money being counted.
  ui.Picture(root, Art::k_Coin);
  root.GetGameObject().AddComponent<BrindleSDKSlim::CollectableUI>();
  return &root.GetGameObject();
}

// The older coin flights' token.
Engine::GameObject* BuildCoinToken(Engine::Scene& i_Scene, Engine::GameObject* i_Parent) {
  UiBuilder ui(i_Scene);
  Engine::RectTransform& root = ui.Rect("Coin Token", i_Parent, {0.5f, 0.5f}, {0.f, 0.f}, {34.f, 34.f});
  ui.Picture(root, Art::k_Coin);
  // This component is what sets the token apart from the collectable one; size and picture are
  // equal.
  root.GetGameObject().AddComponent<BrindleSDKSlim::EarnCoinUI>();
  return &root.GetGameObject();
}

}  // namespace

void BuildHud(Engine::Scene& i_Scene, Engine::GameObject* i_ManagersRoot) {
  UiBuilder ui(i_Scene);
  Engine::CanvasScaler& scaler = BuildScreenCanvas(i_Scene, "HUD", k_HudSortingOrder);
  Engine::GameObject* canvas = &scaler.GetGameObject();
  canvas->GetTransform().SetParent(&i_ManagersRoot->GetTransform(), false);
  // Built before the group so that it lies underneath, leaving the visible parts drawn on top.
  AddInputArea(ui, canvas);
  Engine::GameObject* group = &ui.Stretch("Canvas Group", canvas).GetGameObject();
  group->AddComponent<Engine::CanvasGroup>();
  AddCoinCounter(ui, group);
  AddLevelCaption(ui, group);
  AddProgressBar(ui, group);
  // Placed on the canvas and not in the group, so it is unaffected by changes to the group's fade.
  AddUniversalSender(ui, canvas);
  auto* hud = canvas->AddComponent<HUDManager>();
  // Searched by the base type, which finds whichever counter the setting chose. The counter must
  // already be built.
  hud->m_CoinUpdater = group->GetComponentInChildren<BrindleSDKSlim::CollectableContainer>(true);
  BuildCollectableManager(i_Scene, i_ManagersRoot);
}

// Only stores the functions under their names; nothing is created yet. Both tokens are registered
// whatever the collectables setting, so either kind of flight finds its template.
void RegisterCollectableTemplates(Engine::Scene& i_Scene) {
  i_Scene.RegisterTemplate(k_EarnMessageTemplate, &BuildEarnMessage);
  i_Scene.RegisterTemplate(k_CollectableTokenTemplate, &BuildCollectableToken);
  i_Scene.RegisterTemplate(k_CoinTokenTemplate, &BuildCoinToken);
}

}  // namespace Popfall
