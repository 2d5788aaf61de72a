/*
 * Builds the demo scene entirely in code, one helper per group of objects. The helpers work on the
 * same scene and mostly stand alone; the one result passed between them is the spark emitter, made
 * before the balls because each ball is given a pointer to it. The balls also share one speaker
 * and one synthesized hit sound, while each has its own body, trail and seed. The UI panel ties a
 * button and a label together through a click counter, with no link to the physics objects.
 */
#include "examples/demo/DemoScene.h"

#include <array>
#include <string>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Render/Camera.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/TrailRenderer.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "examples/demo/DemoBall.h"
#include "examples/demo/DemoClickCounter.h"

namespace Demo {

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::Button;
using Engine::Camera;
using Engine::Canvas;
using Engine::CanvasScaler;
using Engine::Color;
using Engine::eRigidbodyConstraints;
using Engine::GameObject;
using Engine::Gradient;
using Engine::Image;
using Engine::ParticleShape;
using Engine::ParticleSystem;
using Engine::RectTransform;
using Engine::Rigidbody;
using Engine::Scene;
using Engine::SphereCollider;
using Engine::SpriteRenderer;
using Engine::SynthSettings;
using Engine::Text;
using Engine::TextAnchor;
using Engine::TrailRenderer;
using Engine::Vector2;

namespace {

// Balls and tiles index this modulo its size, so a longer row wraps round: the seventh tile (i =
// 6) takes the first colour again.
constexpr std::array<Color, 6> k_Palette = {
    Color::FromRgba8(0xff, 0x5d, 0x73), Color::FromRgba8(0xff, 0xb3, 0x47),
    Color::FromRgba8(0xff, 0xe1, 0x5a), Color::FromRgba8(0x5c, 0xd6, 0x8b),
    Color::FromRgba8(0x4d, 0xb8, 0xff), Color::FromRgba8(0xb3, 0x7d, 0xff)};
constexpr int k_BallCount = 5;
// Rows alternate between five and six pegs, so six rows make 3 * 5 + 3 * 6 = 33 pegs.
constexpr int k_PegRows = 6;

// The demo's art lives beside its sources, in the folder CMake names.
std::string Art(const char* i_File) { return std::string(POPFALL_DEMO_ASSETS) + "/" + i_File; }

// i_Size is the full width of the square sprite, so round objects pass twice their collider's
// radius: 0.6 for a peg of radius 0.3, 0.5 for a ball of radius 0.25. Change the two together, or
// balls will seem to bounce off empty space.
void AddSprite(GameObject& i_Object, const char* i_File, float i_Size, Color i_Color, int i_Order) {
  SpriteRenderer::AddTo(i_Object, Art(i_File), Vector2{i_Size}, i_Order).color = i_Color;
}

void AddCamera(Scene& i_Scene) {
  GameObject* go = i_Scene.CreateGameObject("Main Camera");
  go->SetTag(Camera::k_MainCameraTag);
  // The scene's objects lie in the plane z = 0, so the camera stands back from it on the z axis.
  go->GetTransform().SetPosition({0.f, 0.f, -10.f});
  auto* camera = go->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 8.f;
  camera->backgroundColor = Color::FromRgba8(0x1b, 0x24, 0x3a);
}

void AddPegs(Scene& i_Scene) {
  GameObject* field = i_Scene.CreateGameObject("Pegs");
  for (int row = 0; row < k_PegRows; ++row) {
    const int count = row % 2 == 0 ? 5 : 6;
    // Half the row's width at a spacing of 1.5, which centres the row on x = 0. Five pegs run from
    // -3 to 3 and six from -3.75 to 3.75, so each row's pegs stand midway between those of the row
    // above.
    const float offset = (count - 1) * 0.75f;
    for (int i = 0; i < count; ++i) {
      GameObject* peg = i_Scene.CreateGameObject("Peg", field);
      // The rows go down from y = 4 to y = 4 - 5 * 1.6 = -4.
      peg->GetTransform().SetPosition({i * 1.5f - offset, 4.f - row * 1.6f, 0.f});
      // With no rigidbody beside it, the collider is static: balls bounce off the peg and never
      // move it.
      auto* collider = peg->AddComponent<SphereCollider>();
      collider->SetRadius(0.3f);
      collider->SetMaterial({0.6f, 0.2f});
      AddSprite(*peg, "peg.svg", 0.6f, Color::Gray(0.85f), 0);
    }
  }
}

ParticleSystem& AddSparks(Scene& i_Scene) {
  auto* sparks = i_Scene.CreateGameObject("Sparks")->AddComponent<ParticleSystem>(256, 7u);
  // Not playing on awake and a rate of zero keep the emitter silent until something asks it for
  // particles.
  sparks->playOnAwake = false;
  sparks->looping = false;
  sparks->rateOverTime = 0.f;
  sparks->shape = ParticleShape::eSphere;
  sparks->shapeRadius = 0.05f;
  sparks->startLifetime = {0.25f, 0.55f};
  sparks->startSpeed = {1.5f, 4.f};
  sparks->startSize = {0.1f, 0.22f};
  sparks->startColor = {Color::FromRgba8(0xff, 0xf2, 0x9e), Color::FromRgba8(0xff, 0x9a, 0x3c)};
  sparks->gravityModifier = 0.4f;
  // Only the alpha changes, from 1 at birth to 0 at the end of life, so sparks fade out rather
  // than vanish at full strength.
  sparks->colorOverLifetime =
      Gradient({{Color::White(), 0.f}, {Color::White(), 1.f}}, {{1.f, 0.f}, {0.f, 1.f}});
  sparks->texture = Art("spark.svg");
  // The highest order among the scene's sprites and effects: pegs and tiles use 0, trails 1 and
  // balls 2, so sparks show in front.
  sparks->sortingOrder = 5;
  return *sparks;
}

void AddBalls(Scene& i_Scene, ParticleSystem& i_Sparks) {
  auto* speaker = i_Scene.CreateGameObject("Speaker")->AddComponent<AudioSource>();
  speaker->SetPlayOnAwake(false);
  SynthSettings click;
  click.waveform = SynthSettings::eWaveform::Triangle;
  click.startFrequency = 1100.f;
  click.endFrequency = 520.f;
  click.duration = 0.09f;
  click.decay = 0.03f;
  // Made once, before the loop, since the balls all use the same short falling tone.
  const auto hitSound = AudioClip::Synthesize("demo hit", click);

  for (int i = 0; i < k_BallCount; ++i) {
    GameObject* ball = i_Scene.CreateGameObject("Ball");
    const Color color = k_Palette[static_cast<std::size_t>(i) % k_Palette.size()];
    // Gives x = -2.4, -1.0, 0, 1.4, 2.4 and y = 6.5, 7.4, 8.3, 9.2, 10.1. The rising heights make
    // the balls reach the pegs one after another, and the 0.2 shift of odd balls breaks the even
    // spacing.
    ball->GetTransform().SetPosition({-2.4f + i * 1.2f + 0.2f * (i % 2), 6.5f + i * 0.9f, 0.f});
    auto* body = ball->AddComponent<Rigidbody>();
    // Physics is three-dimensional, so a contact could push a ball out of the pegs' plane;
    // freezing z keeps it there. Freezing rotation keeps the flat sprite facing the camera.
    body->SetConstraints(eRigidbodyConstraints::FreezePositionZ | eRigidbodyConstraints::FreezeRotation);
    auto* collider = ball->AddComponent<SphereCollider>();
    collider->SetRadius(0.25f);
    collider->SetMaterial({0.5f, 0.1f});
    AddSprite(*ball, "ball.svg", 0.5f, color, 2);

    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->time = 0.35f;
    trail->startWidth = 0.4f;
    trail->endWidth = 0.f;
    trail->minVertexDistance = 0.05f;
    // The tail keeps the ball's colour and fades from alpha 0.8 to 0 while its width shrinks from
    // 0.4 to 0.
    trail->colorGradient = Gradient({{color, 0.f}, {color, 1.f}}, {{0.8f, 0.f}, {0.f, 1.f}});
    trail->sortingOrder = 1;

    auto* logic = ball->AddComponent<DemoBall>();
    logic->sparks = &i_Sparks;
    logic->speaker = speaker;
    logic->hitSound = hitSound;
    logic->spawnPoint = {0.f, 8.5f, 0.f};
    // Seeds run from 1 to 5, so no two balls share one and none is zero.
    logic->seed = static_cast<std::uint32_t>(i + 1);
  }
}

void AddSpriteRow(Scene& i_Scene) {
  GameObject* row = i_Scene.CreateGameObject("Sprite Row");
  for (int i = 0; i < 7; ++i) {
    GameObject* tile = i_Scene.CreateGameObject("Tile", row);
    // Seven tiles span x = -3.6 to 3.6, below the lowest pegs at y = -4. A step of 1.2 leaves a
    // gap of 0.2 between tiles of width 1. They have no collider, so balls fall past them.
    tile->GetTransform().SetPosition({-3.6f + i * 1.2f, -6.6f, 0.f});
    AddSprite(*tile, "tile.svg", 1.f, k_Palette[static_cast<std::size_t>(i) % k_Palette.size()], 0);
  }
}

RectTransform& AddRect(Scene& i_Scene, const char* i_Name, GameObject* i_Parent, Vector2 i_Anchor,
                       Vector2 i_Position, Vector2 i_Size) {
  auto* rect = i_Scene.CreateGameObject(i_Name, i_Parent)->AddComponent<RectTransform>();
  // Both anchors are the same point, so the rectangle keeps the size given below instead of
  // stretching with its parent.
  rect->SetAnchors(i_Anchor, i_Anchor);
  rect->SetAnchoredPosition(i_Position);
  rect->SetSizeDelta(i_Size);
  return *rect;
}

Text& AddText(GameObject& i_Object, const char* i_Text, int i_Size, Color i_Color) {
  auto* text = i_Object.AddComponent<Text>();
  text->SetText(i_Text);
  text->fontSize = i_Size;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = i_Color;
  return *text;
}

void AddPanel(Scene& i_Scene) {
  GameObject* canvasObject = i_Scene.CreateGameObject("Canvas");
  canvasObject->AddComponent<Canvas>();
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {540.f, 960.f};
  // Halfway between matching the width and matching the height, so neither side of the 540 x 960
  // reference decides the scale alone.
  scaler->matchWidthOrHeight = 0.5f;

  // Anchored to the middle of the canvas's top edge, so the negative y offset moves the panel down
  // into view.
  RectTransform& panel = AddRect(i_Scene, "Panel", canvasObject, {0.5f, 1.f}, {0.f, -95.f}, {420.f, 150.f});
  auto* background = panel.GetGameObject().AddComponent<Image>();
  background->color = Color(0.f, 0.f, 0.f, 0.45f);
  // The background is decoration only and must not catch pointer input meant for the button.
  background->raycastTarget = false;

  RectTransform& buttonRect =
      AddRect(i_Scene, "Level Button", &panel.GetGameObject(), {0.5f, 0.5f}, {0.f, 22.f}, {240.f, 72.f});
  auto* face = buttonRect.GetGameObject().AddComponent<Image>();
  face->color = Color::FromRgba8(0xff, 0x8a, 0x3d);
  auto* button = buttonRect.GetGameObject().AddComponent<Button>();
  RectTransform& caption =
      AddRect(i_Scene, "Caption", &buttonRect.GetGameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {240.f, 72.f});
  AddText(caption.GetGameObject(), "关卡 1", 40, Color::White()).bold = true;

  RectTransform& clicks =
      AddRect(i_Scene, "Clicks", &panel.GetGameObject(), {0.5f, 0.5f}, {0.f, -45.f}, {400.f, 40.f});
  // Starts empty; the click counter below is given this label to write into.
  Text& label = AddText(clicks.GetGameObject(), "", 26, Color::Gray(0.9f));
  auto* counter = panel.GetGameObject().AddComponent<DemoClickCounter>();
  counter->button = button;
  counter->label = &label;
}

}  // namespace

// Adds to the scene without clearing it, so a second call on the same scene would make a second
// set of objects.
void BuildDemoScene(Scene& i_Scene) {
  AddCamera(i_Scene);
  AddPegs(i_Scene);
  ParticleSystem& sparks = AddSparks(i_Scene);
  AddBalls(i_Scene, sparks);
  AddSpriteRow(i_Scene);
  AddPanel(i_Scene);
}

}  // namespace Demo
