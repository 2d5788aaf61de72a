#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Core/MathTypes.h"
#include "engine/Data/ConfigReader.h"
#include "engine/Math/AnimationCurve.h"
#include "engine/Math/Color.h"
#include "engine/Math/Gradient.h"
#include "game/Config/Toggleables.h"

namespace Popfall {

// Scale, sprites and colour of a balloon or obstacle at one health level.
struct ObstacleData {
  int HealthAmount = 1;
  Engine::Vector3 Scale{1.f, 1.f, 1.f};
  std::string Sprite;
  std::string HeartSprite;  // the heart balloon's picture at this health
  Engine::Color Color = Engine::Color::White();

  void Read(Engine::ConfigReader& i_Reader);
};

struct DartVisualData {
  std::string Mesh;
  std::vector<std::string> Material;

  void Read(Engine::ConfigReader& i_Reader);
};

struct LevelPalette {
  std::string WallMaterial;
  std::string BGMaterial;
  std::string ObstacleMaterial;

  void Read(Engine::ConfigReader& i_Reader);
};

// The tuning record of the dart game. Art, sounds and materials are asset names.
class GamePlayVariablesEditor {
 public:
  // Balloon Parameters
  Engine::AnimationCurve BalloonScaleCurve;
  std::map<int, ObstacleData> ObstacleDataDictionary;  // key: health level - 1
  bool AllowBalloonFlash = false;
  Engine::Color BalloonFlashColor = Engine::Color::Clear();
  float BalloonFlashTime = 0.075f;
  float BalloonFlashDelay = 0.015f;
  std::uint32_t BalloonLayer = 0;  // layer mask, bit i for layer i

  // Dart Art Parameters
  std::map<int, DartVisualData> DartVisualDataDictionary;  // key: dart level - 1
  Engine::Gradient StandardDartTrail;
  Engine::Gradient FastDartTrail;

  // Wall & Bg Parameters
  std::map<int, LevelPalette> PaletteDictionary;
  int PaletteRepeatCount = 1;

  // Dart Parameters
  bool DartPenetration = false;
  bool DartIncrementalDamage = false;
  Engine::AnimationCurve DartLifeCurve;
  Engine::AnimationCurve DartDamageCurve;

  // Dart Drag Parameters
  Engine::Vector3 DartDragOffset{0.f, 0.f, 0.f};
  float DartDragStartThreshold = 0.3f;

  // Dart Movement Parameters
  float HitCooldown = 1.f;
  float MinYUpForce = 3.f;
  float UpForceMultiplier = 0.f;
  float SideForceMultiplier = 0.f;
  float MinSideForce = 0.f;
  float AdditionalFallGravity = 20.f;
  float MinBorderSideVelocity = 2.f;

  // Horizontal Drag
  float HorizontalDragIgnoreTime = 0.15f;
  float DragOldVelocityCoef = 0.5f;
  float DragNewForce = 500.f;

  // Limit Knife Velocity
  Vector2Toggleable LimitXVelocity;
  Vector2Toggleable LimitYVelocity;
  Vector2Toggleable LimitZVelocity;

  // Click Speed Up Variables
  float InitialClickThreshold = 1.f;
  float ClickThreshold = 0.25f;
  float SpeedUpTimeScale = 2.f;

  // Bomb Parameters
  float ExplosionRadius = 5.f;
  float ExplosionTimeStep = 0.075f;
  int ExplosionSteps = 5;
  Engine::Vector3 PunchScaleValue{0.f, 0.f, 0.f};
  float PunchScaleDuration = 1.25f;
  int PunchScaleVibrato = 0;
  float PunchScaleElasticity = 1.25f;

  // Economy Parameters
  int StartMoney = 0;
  Engine::AnimationCurve BalloonIncome;
  Engine::AnimationCurve DartIncomeCoef;
  int MaxDartPrice = 1500;
  int DartBasePrice = 100;
  int DartUpgradeCost = 50;
  int MergeBasePrice = 200;
  int MergeUpgradeCost = 100;
  int PopulationBasePrice = 1000;
  int PopulationUpgradeCost = 1000;

  // Dart Related Parameters. The population sizes the merge grid (a row per four darts), so it and
  // the start counts are bounded.
  static constexpr int k_PopulationLimit = 64;
  int MinDartsAtStart = 1;
  int MinPopulationAtStart = 3;
  int MaxPopulation = 8;
  int MaxDartLevel = 5;

  // Merge Animation Parameters
  float MAMergeTime = 0.3f;
  float MAMergeStartScale = 0.5f;
  float MAMergeEndScale = 1.2f;
  float MAWaitTime = 0.7f;
  Engine::AnimationCurve MAWaitingScaleCurve;

  // Merge Grid Parameters
  float DartFlightAnimationTime = 0.7f;
  float MergeGridHeightOffset = -10.f;
  int MergeGridCameraOffset = 0;
  Engine::Color HighlightedCellColor = Engine::Color::Clear();
  Engine::Color DefaultCellColor = Engine::Color::Clear();

  // Power-Up Parameters
  int PowerUpCurrencyReward = 300;
  float BoostTime = 1.5f;

  // Win Condition Parameters
  IntToggleable BalloonThreshold;

  // Misc
  float TimeScaleChange = 0.1f;
  float RoundEndResetTime = 1.f;
  float LevelEndTriggerTime = 2.f;
  Engine::Vector3 ChestOpenPunchSize{0.f, 0.f, 0.f};
  int ChestOpenReward = 0;

  // Sounds
  bool AllowSoundLimit = false;
  int MaxSoundLimit = 3;
  float SoundResetTime = 0.2f;
  std::string BalloonPopSound;
  Engine::Vector2 BalloonPopSoundPitchRange{0.f, 0.f};
  // The game's other effects; an empty name plays nothing.
  std::string DartMergeSound;
  std::string PurchaseSound;
  std::string ChestOpenSound;
  std::string PowerUpSound;
  std::string BombBlastSound;

  // The first entry whose HealthAmount equals i_Health, or null.
  const ObstacleData* GetObstacleData(int i_Health) const;
  // PaletteRepeatCount below 1 counts as 1.
  int EffectivePaletteRepeatCount() const { return PaletteRepeatCount < 1 ? 1 : PaletteRepeatCount; }

  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace Popfall
