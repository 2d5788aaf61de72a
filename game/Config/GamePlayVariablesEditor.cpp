/*
 * Fills the gameplay tuning from the config reader and looks up obstacle data by health. Plain
 * values are read straight into their fields, over the defaults in the member initialisers.
 * Integer-keyed tables and nested records go through the shared helpers, which give an entry or
 * record its own child reader and let it read itself. Only the start counts and the population
 * maximum are read with bounds.
 */
#include "game/Config/GamePlayVariablesEditor.h"

#include "game/Config/ConfigRecords.h"

namespace Popfall {

namespace {

// Goes through a long long because a mask with the top bit set, 2147483648, does not fit a signed
// 32-bit int. The current mask seeds the value, so an absent field keeps it.
void ReadLayerMask(Engine::ConfigReader& i_Reader, const char* i_Field, std::uint32_t& io_Mask) {
  long long value = io_Mask;
  i_Reader.Read(i_Field, value);
  // The cast keeps the low 32 bits, so -1 in the config selects all 32 layers.
  io_Mask = static_cast<std::uint32_t>(value);
}

}  // namespace

void ObstacleData::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("HealthAmount", HealthAmount);
  i_Reader.Read("Scale", Scale);
  i_Reader.Read("Sprite", Sprite);
  i_Reader.Read("HeartSprite", HeartSprite);
  i_Reader.Read("Color", Color);
}

void DartVisualData::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("Mesh", Mesh);
  i_Reader.Read("Material", Material);
}

void LevelPalette::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("WallMaterial", WallMaterial);
  i_Reader.Read("BGMaterial", BGMaterial);
  i_Reader.Read("ObstacleMaterial", ObstacleMaterial);
}

// Matches the HealthAmount stored in an entry, not its key, as keys run one lower: health 3
// belongs under key 2. The map is walked in ascending key order, so the smallest key wins when two
// entries share a health. The result points into the map and must not outlive the entry.
const ObstacleData* GamePlayVariablesEditor::GetObstacleData(int i_Health) const {
  for (const auto& [key, data] : ObstacleDataDictionary)
    if (data.HealthAmount == i_Health) return &data;
  return nullptr;
}

void GamePlayVariablesEditor::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("BalloonScaleCurve", BalloonScaleCurve);
  // Each entry starts from a fresh ObstacleData, so fields it lacks take the struct's defaults,
  // not values from an earlier read. Keys absent from the config stay in the table as they were.
  ReadKeyedTable(i_Reader, "ObstacleDataDictionary", ObstacleDataDictionary);
  i_Reader.Read("AllowBalloonFlash", AllowBalloonFlash);
  i_Reader.Read("BalloonFlashColor", BalloonFlashColor);
  i_Reader.Read("BalloonFlashTime", BalloonFlashTime);
  i_Reader.Read("BalloonFlashDelay", BalloonFlashDelay);
  ReadLayerMask(i_Reader, "BalloonLayer", BalloonLayer);

  ReadKeyedTable(i_Reader, "DartVisualDataDictionary", DartVisualDataDictionary);
  i_Reader.Read("StandardDartTrail", StandardDartTrail);
  i_Reader.Read("FastDartTrail", FastDartTrail);

  ReadKeyedTable(i_Reader, "PaletteDictionary", PaletteDictionary);
  // Kept as read, even below 1; EffectivePaletteRepeatCount does the correction when asked.
  i_Reader.Read("PaletteRepeatCount", PaletteRepeatCount);

  i_Reader.Read("DartPenetration", DartPenetration);
  i_Reader.Read("DartIncrementalDamage", DartIncrementalDamage);
  i_Reader.Read("DartLifeCurve", DartLifeCurve);
  i_Reader.Read("DartDamageCurve", DartDamageCurve);

  i_Reader.Read("DartDragOffset", DartDragOffset);
  i_Reader.Read("DartDragStartThreshold", DartDragStartThreshold);

  i_Reader.Read("HitCooldown", HitCooldown);
  i_Reader.Read("MinYUpForce", MinYUpForce);
  i_Reader.Read("UpForceMultiplier", UpForceMultiplier);
  i_Reader.Read("SideForceMultiplier", SideForceMultiplier);
  i_Reader.Read("MinSideForce", MinSideForce);
  i_Reader.Read("AdditionalFallGravity", AdditionalFallGravity);
  i_Reader.Read("MinBorderSideVelocity", MinBorderSideVelocity);

  i_Reader.Read("HorizontalDragIgnoreTime", HorizontalDragIgnoreTime);
  i_Reader.Read("DragOldVelocityCoef", DragOldVelocityCoef);
  i_Reader.Read("DragNewForce", DragNewForce);

  // Each axis has its own Enabled flag, off by default, and until it is set
  // Vector2Toggleable::Clamp lets values through.
  ReadRecord(i_Reader, "LimitXVelocity", LimitXVelocity);
  ReadRecord(i_Reader, "LimitYVelocity", LimitYVelocity);
  ReadRecord(i_Reader, "LimitZVelocity", LimitZVelocity);

  i_Reader.Read("InitialClickThreshold", InitialClickThreshold);
  i_Reader.Read("ClickThreshold", ClickThreshold);
  i_Reader.Read("SpeedUpTimeScale", SpeedUpTimeScale);

  i_Reader.Read("ExplosionRadius", ExplosionRadius);
  i_Reader.Read("ExplosionTimeStep", ExplosionTimeStep);
  i_Reader.Read("ExplosionSteps", ExplosionSteps);
  i_Reader.Read("PunchScaleValue", PunchScaleValue);
  i_Reader.Read("PunchScaleDuration", PunchScaleDuration);
  i_Reader.Read("PunchScaleVibrato", PunchScaleVibrato);
  i_Reader.Read("PunchScaleElasticity", PunchScaleElasticity);

  i_Reader.Read("StartMoney", StartMoney);
  i_Reader.Read("BalloonIncome", BalloonIncome);
  i_Reader.Read("DartIncomeCoef", DartIncomeCoef);
  i_Reader.Read("MaxDartPrice", MaxDartPrice);
  // Base and upgrade cost are the terms of the linear prices in EconomyHandler: with 100 and 50,
  // the dart after two bought ones costs 100 + 50 * 2 = 200. MaxDartPrice caps the dart price
  // alone.
  i_Reader.Read("DartBasePrice", DartBasePrice);
  i_Reader.Read("DartUpgradeCost", DartUpgradeCost);
  i_Reader.Read("MergeBasePrice", MergeBasePrice);
  i_Reader.Read("MergeUpgradeCost", MergeUpgradeCost);
  i_Reader.Read("PopulationBasePrice", PopulationBasePrice);
  i_Reader.Read("PopulationUpgradeCost", PopulationUpgradeCost);

  // At four darts a row, the limit of 64 means at most 16 rows. The start counts may be 0, but the
  // maximum has a lower bound of 1.
  i_Reader.ReadInRange("MinDartsAtStart", MinDartsAtStart, 0, k_PopulationLimit);
  i_Reader.ReadInRange("MinPopulationAtStart", MinPopulationAtStart, 0, k_PopulationLimit);
  i_Reader.ReadInRange("MaxPopulation", MaxPopulation, 1, k_PopulationLimit);
  i_Reader.Read("MaxDartLevel", MaxDartLevel);

  i_Reader.Read("MAMergeTime", MAMergeTime);
  i_Reader.Read("MAMergeStartScale", MAMergeStartScale);
  i_Reader.Read("MAMergeEndScale", MAMergeEndScale);
  i_Reader.Read("MAWaitTime", MAWaitTime);
  i_Reader.Read("MAWaitingScaleCurve", MAWaitingScaleCurve);

  i_Reader.Read("DartFlightAnimationTime", DartFlightAnimationTime);
  i_Reader.Read("MergeGridHeightOffset", MergeGridHeightOffset);
  i_Reader.Read("MergeGridCameraOffset", MergeGridCameraOffset);
  i_Reader.Read("HighlightedCellColor", HighlightedCellColor);
  i_Reader.Read("DefaultCellColor", DefaultCellColor);

  i_Reader.Read("PowerUpCurrencyReward", PowerUpCurrencyReward);
  i_Reader.Read("BoostTime", BoostTime);

  ReadRecord(i_Reader, "BalloonThreshold", BalloonThreshold);

  i_Reader.Read("TimeScaleChange", TimeScaleChange);
  i_Reader.Read("RoundEndResetTime", RoundEndResetTime);
  i_Reader.Read("LevelEndTriggerTime", LevelEndTriggerTime);
  i_Reader.Read("ChestOpenPunchSize", ChestOpenPunchSize);
  i_Reader.Read("ChestOpenReward", ChestOpenReward);

  i_Reader.Read("AllowSoundLimit", AllowSoundLimit);
  i_Reader.Read("MaxSoundLimit", MaxSoundLimit);
  i_Reader.Read("SoundResetTime", SoundResetTime);
  i_Reader.Read("BalloonPopSound", BalloonPopSound);
  i_Reader.Read("BalloonPopSoundPitchRange", BalloonPopSoundPitchRange);
  i_Reader.Read("DartMergeSound", DartMergeSound);
  i_Reader.Read("PurchaseSound", PurchaseSound);
  i_Reader.Read("ChestOpenSound", ChestOpenSound);
  i_Reader.Read("PowerUpSound", PowerUpSound);
  i_Reader.Read("BombBlastSound", BombBlastSound);
}

}  // namespace Popfall
