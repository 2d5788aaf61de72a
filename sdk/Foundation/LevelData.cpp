/*
 * Fills a level's record and converts it to JSON text and back. The start, end and optional
 * setters write separate groups of fields and leave the rest alone, so in a reused record old
 * values stay until their own setter runs. ToJson writes the raw members; FromJsonText reads them
 * by the same keys through the ReadField overloads and returns a whole record or none.
 */
#include "sdk/Foundation/LevelData.h"

#include <algorithm>
#include <optional>

namespace BrindleSDKSlim {

namespace {

// True means the caller may go on: the value was read, or the key is absent and o_Value keeps what
// it had. False means the key holds another type; a JSON null or the number 1 is not accepted as a
// bool.
bool ReadField(const Engine::Json& i_Object, const char* i_Name, bool& o_Value) {
  const auto it = i_Object.find(i_Name);
  if (it == i_Object.end()) return true;
  if (!it->is_boolean()) return false;
  o_Value = it->get<bool>();
  return true;
}

bool ReadField(const Engine::Json& i_Object, const char* i_Name, int& o_Value) {
  const auto it = i_Object.find(i_Name);
  if (it == i_Object.end()) return true;
  const std::optional<int> value = Engine::IntegerFromJson<int>(*it);
  if (!value) return false;
  o_Value = *value;
  return true;
}

bool ReadField(const Engine::Json& i_Object, const char* i_Name, std::string& o_Value) {
  const auto it = i_Object.find(i_Name);
  if (it == i_Object.end()) return true;
  if (!it->is_string()) return false;
  o_Value = it->get<std::string>();
  return true;
}

}  // namespace

// Clamped on reading as well, since the member is public and FromJsonText stores it unchecked: 130
// reads as 100, -5 as 0.
int LevelData::LevelProgress() const { return std::clamp(m_LevelProgress, 0, 100); }

void LevelData::SetMandatoryDataOnStart(std::string_view i_GameMode, int i_LevelNumber, int i_LevelCount) {
  m_GameMode = i_GameMode;
  m_LevelNumber = i_LevelNumber;
  m_LevelCount = i_LevelCount;
}

void LevelData::SetMandatoryDataOnEnd(int i_LevelDuration, int i_LevelProgress, int i_ContinueAmount) {
  m_LevelDuration = i_LevelDuration;
  m_LevelProgress = std::clamp(i_LevelProgress, 0, 100);
  m_ContinueAmount = i_ContinueAmount;
}

void LevelData::SetOptionalData(std::string_view i_LevelName, std::string_view i_LevelDifficulty,
                                std::string_view i_LevelType, std::optional<bool> i_LevelRandom,
                                std::optional<int> i_LevelLoop) {
  // Because an empty text means "not given", this call cannot reset a name to empty.
  if (!i_LevelName.empty()) m_LevelName = i_LevelName;
  if (!i_LevelDifficulty.empty()) m_LevelDifficulty = i_LevelDifficulty;
  if (!i_LevelType.empty()) m_LevelType = i_LevelType;
  if (i_LevelRandom) m_LevelRandom = *i_LevelRandom;
  // Loops count from 1, so 0 or -3 is stored as 1.
  if (i_LevelLoop) m_LevelLoop = std::max(1, *i_LevelLoop);
}

Engine::Json LevelData::ToJson() const {
  Engine::Json json = Engine::Json::object();
  // These keys must match the ones in FromJsonText. An absent key is no error there, so a mismatch
  // would quietly load the default.
  json["m_OverrideDefaultLevelData"] = m_OverrideDefaultLevelData;
  json["m_LevelName"] = m_LevelName;
  json["m_LevelDifficulty"] = m_LevelDifficulty;
  json["m_LevelType"] = m_LevelType;
  json["m_GameMode"] = m_GameMode;
  json["m_LevelNumber"] = m_LevelNumber;
  json["m_LevelRandom"] = m_LevelRandom;
  json["m_LevelLoop"] = m_LevelLoop;
  json["m_LevelDuration"] = m_LevelDuration;
  json["m_LevelProgress"] = m_LevelProgress;
  json["m_ContinueAmount"] = m_ContinueAmount;
  json["m_LevelCount"] = m_LevelCount;
  return json;
}

std::string LevelData::ToJsonText() const { return Engine::ToCompactJson(ToJson()); }

std::optional<LevelData> LevelData::FromJsonText(std::string_view i_Text) {
  const auto json = Engine::ParseJson(i_Text);
  if (!json || !json->is_object()) return std::nullopt;
  LevelData data;
  const bool ok = ReadField(*json, "m_OverrideDefaultLevelData", data.m_OverrideDefaultLevelData) &&
                  ReadField(*json, "m_LevelName", data.m_LevelName) &&
                  ReadField(*json, "m_LevelDifficulty", data.m_LevelDifficulty) &&
                  ReadField(*json, "m_LevelType", data.m_LevelType) &&
                  ReadField(*json, "m_GameMode", data.m_GameMode) &&
                  ReadField(*json, "m_LevelNumber", data.m_LevelNumber) &&
                  ReadField(*json, "m_LevelRandom", data.m_LevelRandom) &&
                  ReadField(*json, "m_LevelLoop", data.m_LevelLoop) &&
                  ReadField(*json, "m_LevelDuration", data.m_LevelDuration) &&
                  ReadField(*json, "m_LevelProgress", data.m_LevelProgress) &&
                  ReadField(*json, "m_ContinueAmount", data.m_ContinueAmount) &&
                  ReadField(*json, "m_LevelCount", data.m_LevelCount);
  // The chain stops at the first bad field; what was read before it sits in the local record and
  // is dropped.
  if (!ok) return std::nullopt;
  return data;
}

}  // namespace BrindleSDKSlim
