#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Data/Json.h"

namespace BrindleSDKSlim {

// The per-level record carried by every level event and saved when a level is interrupted.
// Its twelve fields are persisted as JSON in this order under exactly these names.
class LevelData {
 public:
  bool m_OverrideDefaultLevelData = false;
  std::string m_LevelName;
  std::string m_LevelDifficulty = "normal";
  std::string m_LevelType = "normal";
  std::string m_GameMode = "normal";
  int m_LevelNumber = 0;
  bool m_LevelRandom = false;
  int m_LevelLoop = 1;
  int m_LevelDuration = 0;
  int m_LevelProgress = 0;
  int m_ContinueAmount = 0;
  int m_LevelCount = 0;

  const std::string& LevelName() const { return m_LevelName; }
  const std::string& LevelDifficult() const { return m_LevelDifficulty; }
  const std::string& LevelType() const { return m_LevelType; }
  const std::string& GameMode() const { return m_GameMode; }
  int LevelNumber() const { return m_LevelNumber; }
  bool LevelRandom() const { return m_LevelRandom; }
  int LevelLoop() const { return m_LevelLoop < 1 ? 1 : m_LevelLoop; }
  int LevelDuration() const { return m_LevelDuration; }
  int LevelProgress() const;
  int ContinueAmount() const { return m_ContinueAmount; }
  int LevelCount() const { return m_LevelCount; }
  bool OverrideDefaultLevelData() const { return m_OverrideDefaultLevelData; }

  // Game mode, level number and the stored LevelsCount at load.
  void SetMandatoryDataOnStart(std::string_view i_GameMode, int i_LevelNumber, int i_LevelCount);
  void SetMandatoryDataOnEnd(int i_LevelDuration, int i_LevelProgress, int i_ContinueAmount);
  // Empty texts and absent options leave their fields as they are.
  void SetOptionalData(std::string_view i_LevelName, std::string_view i_LevelDifficulty,
                       std::string_view i_LevelType, std::optional<bool> i_LevelRandom = std::nullopt,
                       std::optional<int> i_LevelLoop = std::nullopt);

  Engine::Json ToJson() const;
  std::string ToJsonText() const;
  // Nullopt when the text does not parse or a field has the wrong type; absent fields keep
  // their defaults so records written by older versions stay readable.
  static std::optional<LevelData> FromJsonText(std::string_view i_Text);

  bool operator==(const LevelData&) const = default;
};

}  // namespace BrindleSDKSlim
