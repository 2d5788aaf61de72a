/*
 * Gives typed access to the player's saved counts, settings, collectables and records, with a
 * fixed preferences key or a collectable's name as the key. Most getters read the store at each
 * call, while the current level, score and session attempts live in members and pass their effects
 * on to stored totals. Changes to coins and collectables raise events after the write, so
 * listeners that read back see the new amount. Update runs the interstitial cool-down.
 */
#include "sdk/Storage/StorageManagerBase.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Core/Time.h"
#include "engine/Data/Prefs.h"
#include "engine/Platform/Platform.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Storage/Guid.h"
#include "sdk/Storage/StoredBool.h"
#include "sdk/Storage/StoredInt.h"

namespace BrindleSDKSlim {

namespace {

using Engine::Prefs;

constexpr int k_IntMax = std::numeric_limits<std::int32_t>::max();

// A count of things that happened: never negative.
int ReadCount(std::string_view i_Key) { return ReadStoredInt(i_Key, 0, 0, k_IntMax); }

}  // namespace

void StorageManagerBase::OnAwakeEvent() {
  // 1LL makes the sum 64-bit, so a count already at 2147483647 does not overflow before it is
  // narrowed. The other counters here do the same.
  SetGameLaunchCount(SaturateToInt(GameLaunchCount() + 1LL));
  // Made only while none is stored, so the identifier stays the same over later launches.
  if (InstallationID().empty()) SetInstallationID(NewGuidText());
}

int StorageManagerBase::GameLaunchCount() const { return ReadCount("GameLaunchCount"); }
void StorageManagerBase::SetGameLaunchCount(int i_Value) { Prefs::SetInt("GameLaunchCount", i_Value); }
std::string StorageManagerBase::InstallationID() const { return Prefs::GetString("InstallationID", ""); }
void StorageManagerBase::SetInstallationID(const std::string& i_Value) {
  Prefs::SetString("InstallationID", i_Value);
}
std::string StorageManagerBase::DeviceID() const { return Engine::Platform::DeviceId(); }
bool StorageManagerBase::IsGDPRConsentGiven() const { return ReadStoredBool("IsGDPRConsentGiven", false); }
void StorageManagerBase::SetIsGDPRConsentGiven(bool i_Value) {
  WriteStoredBool("IsGDPRConsentGiven", i_Value);
}
bool StorageManagerBase::IsMusicMuted() const { return ReadStoredBool("IsMusicMuted", false); }
void StorageManagerBase::SetIsMusicMuted(bool i_Value) { WriteStoredBool("IsMusicMuted", i_Value); }
bool StorageManagerBase::IsSFXMuted() const { return ReadStoredBool("IsSFXMuted", false); }
void StorageManagerBase::SetIsSFXMuted(bool i_Value) { WriteStoredBool("IsSFXMuted", i_Value); }
bool StorageManagerBase::IsVibrationOn() const { return ReadStoredBool("IsVibrationOn", true); }
void StorageManagerBase::SetIsVibrationOn(bool i_Value) { WriteStoredBool("IsVibrationOn", i_Value); }
int StorageManagerBase::TotalVideosWatched() const { return ReadCount("TotalVideosWatched"); }
void StorageManagerBase::SetTotalVideosWatched(int i_Value) { Prefs::SetInt("TotalVideosWatched", i_Value); }
int StorageManagerBase::TotalInterstitialsWatched() const { return ReadCount("TotalInterstitialsWatched"); }
void StorageManagerBase::SetTotalInterstitialsWatched(int i_Value) {
  Prefs::SetInt("TotalInterstitialsWatched", i_Value);
}

// The HUD setting decides where coins are kept; this getter and SetCoinsAmount must test the same
// switch, or one would read what the other never wrote.
int StorageManagerBase::CoinsAmount() const {
  if (GameConfigBase::Current().HUD.IsUseCollectables) return GetCollectable(eCollectableType::Coin);
  return ReadCount("CoinsAmount");
}

void StorageManagerBase::SetCoinsAmount(int i_Value) {
  if (GameConfigBase::Current().HUD.IsUseCollectables) {
    // On this path listeners get OnCollectableAmountChanged with type Coin, and
    // OnCoinsAmountChanged is not raised.
    SetCollectable(eCollectableType::Coin, i_Value);
    return;
  }
  Prefs::SetInt("CoinsAmount", i_Value);
  OnCoinsAmountChanged.Raise(i_Value);
}

int StorageManagerBase::GetCollectable(eCollectableType i_Type) const {
  const auto* data = GameConfigBase::Current().HUD.FindCollectableData(i_Type);
  // With nothing stored yet, the fallback is the type's configured InitialValue, or -1 for a type
  // the HUD settings do not list.
  return ReadStoredInt(CollectableTypeName(i_Type), data ? data->InitialValue : -1, 0, k_IntMax);
}

void StorageManagerBase::SetCollectable(eCollectableType i_Type, int i_Amount) {
  i_Amount = std::max(i_Amount, 0);  // an amount of something held is never negative
  // Read before the write, as the event reports the difference; afterwards it would be 0. The wide
  // type also keeps the subtraction below from overflowing.
  const long long old = GetCollectable(i_Type);
  Prefs::SetInt(CollectableTypeName(i_Type), i_Amount);
  OnCollectableAmountChanged.Raise(i_Type, SaturateToInt(i_Amount - old), i_Amount);
}

void StorageManagerBase::AddCollectable(eCollectableType i_Type, long long i_AddAmount) {
  SetCollectable(i_Type, SaturateToInt(GetCollectable(i_Type) + i_AddAmount));
}

// Taking 8 from a held 5 gives -3, which SetCollectable raises to 0; the event then reports a
// change of -5, not -8, and a new amount of 0.
void StorageManagerBase::SubtractCollectable(eCollectableType i_Type, long long i_SubtractAmount) {
  SetCollectable(i_Type, SaturateToInt(GetCollectable(i_Type) - i_SubtractAmount));
}

int StorageManagerBase::CurrentLevelAttempts() const { return ReadCount("CurrentLevelAttempts"); }
void StorageManagerBase::SetCurrentLevelAttempts(int i_Value) {
  Prefs::SetInt("CurrentLevelAttempts", i_Value);
}
int StorageManagerBase::TotalAttempts() const { return ReadCount("TotalAttempts"); }
void StorageManagerBase::SetTotalAttempts(int i_Value) { Prefs::SetInt("TotalAttempts", i_Value); }
int StorageManagerBase::TotalGameWins() const { return ReadCount("TotalGameWins"); }
void StorageManagerBase::SetTotalGameWins(int i_Value) { Prefs::SetInt("TotalGameWins", i_Value); }
// TotalAttempts grows with lost games and TotalGameWins with won ones, so 4 lost and 3 won make 7
// here and 8 in LevelsCount.
int StorageManagerBase::OverallAttempts() const {
  return SaturateToInt(static_cast<long long>(TotalAttempts()) + TotalGameWins());
}
int StorageManagerBase::LevelsCount() const { return SaturateToInt(OverallAttempts() + 1LL); }
int StorageManagerBase::HighScore() const { return ReadCount("HighScore"); }
void StorageManagerBase::SetHighScore(int i_Value) { Prefs::SetInt("HighScore", i_Value); }
int StorageManagerBase::HighScoreLevel() const {
  return ReadStoredInt("HighScoreLevel", DefaultStartlevel, 1, k_MaxLevelNumber);
}
void StorageManagerBase::SetHighScoreLevel(int i_Value) { Prefs::SetInt("HighScoreLevel", i_Value); }

void StorageManagerBase::SetCurrentLevel(int i_Value) {
  // Capped before the comparison, so asking again for a level beyond the maximum counts as no
  // change.
  i_Value = std::min(i_Value, k_MaxLevelNumber);
  // Must be compared before m_CurrentLevel is overwritten. Setting the same level again, as for a
  // retry, keeps its attempts.
  if (i_Value != m_CurrentLevel) SetCurrentLevelAttempts(0);
  m_CurrentLevel = i_Value;
  if (HighScoreLevel() < i_Value) SetHighScoreLevel(i_Value);
}

void StorageManagerBase::SetCurrentScore(int i_Value) {
  m_CurrentScore = i_Value;
  // The record only rises here; a lower or equal score leaves the stored one alone.
  if (HighScore() < i_Value) SetHighScore(i_Value);
}

void StorageManagerBase::SetGameOverSessionAttempts(int i_Value) {
  // Any rise counts as one lost game, whatever its size: going from 2 to 5 adds 1 to both stored
  // counters. A lower value, such as a return to 0, is just taken over.
  if (i_Value > m_GameOverSessionAttempts) {
    SetCurrentLevelAttempts(SaturateToInt(CurrentLevelAttempts() + 1LL));
    SetTotalAttempts(SaturateToInt(TotalAttempts() + 1LL));
    m_IsFirstAttempt = false;
  }
  m_GameOverSessionAttempts = i_Value;
}

// Counterpart of SetGameOverSessionAttempts for a win: a rise adds one to TotalGameWins and leaves
// both attempt counters as they are.
void StorageManagerBase::SetGameWonSessionAttempts(int i_Value) {
  if (i_Value > m_GameWonSessionAttempts) {
    m_IsFirstAttempt = false;
    SetTotalGameWins(SaturateToInt(TotalGameWins() + 1LL));
  }
  m_GameWonSessionAttempts = i_Value;
}

bool StorageManagerBase::HasOnGameClosedLevelData() const {
  return !Prefs::GetString("OnGameClosedLevelData", "").empty();
}

// Returns nullopt both for no text and for text that does not parse. HasOnGameClosedLevelData
// tests only for text, so it can be true where this gives nothing.
std::optional<LevelData> StorageManagerBase::OnGameClosedLevelData() const {
  const std::string text = Prefs::GetString("OnGameClosedLevelData", "");
  if (text.empty()) return std::nullopt;
  auto data = LevelData::FromJsonText(text);
  if (!data) Engine::Log::Warn("stored OnGameClosedLevelData does not parse; treated as none");
  return data;
}

void StorageManagerBase::SetOnGameClosedLevelData(const std::optional<LevelData>& i_Data) {
  // No data is written as empty text, which both readers above take as none.
  Prefs::SetString("OnGameClosedLevelData", i_Data ? i_Data->ToJsonText() : std::string());
}

void StorageManagerBase::Update() {
  if (InterstitialCoolDownCounter <= 0) return;
  // Unscaled time keeps the countdown running while the game's time scale is slowed or stopped.
  m_Timer += Engine::Time::UnscaledDeltaTime();
  // One step at most per frame, and the excess is dropped: with frames of 0.4 s the timer reaches
  // 1.2 before the counter falls by one and the timer restarts at 0.
  if (m_Timer > 1.f) {
    m_Timer = 0.f;
    --InterstitialCoolDownCounter;
  }
}

}  // namespace BrindleSDKSlim
