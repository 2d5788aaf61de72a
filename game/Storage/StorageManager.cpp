/*
 * Keeps the game's progress under named keys in the prefs. The getters go to the store at each
 * call and the setters write straight through, so no cached value needs refreshing; StoreDartData
 * also keeps its text in DartData. A counter's or step's getter and setter spell the same key, and
 * a change to one must be made in both. SetCollectable adds the coin event to the base's handling.
 */
#include "game/Storage/StorageManager.h"

#include <cstdint>
#include <limits>

#include "engine/Data/Prefs.h"
#include "sdk/Storage/StoredBool.h"
#include "sdk/Storage/StoredInt.h"

namespace Popfall {

using BrindleSDKSlim::ReadStoredBool;
using BrindleSDKSlim::ReadStoredInt;
using BrindleSDKSlim::WriteStoredBool;
using Engine::Prefs;

StorageManager& StorageManager::Instance() {
  // A failed cast to a reference throws std::bad_cast, so the live instance must be this class and
  // not another child of the base.
  return dynamic_cast<StorageManager&>(StorageManagerBase::Instance());
}

namespace {
constexpr int k_IntMax = std::numeric_limits<std::int32_t>::max();
}

// DartCount passes 1 where the other three counters pass 0; all four pass the range 0 to
// 2147483647. The setters hand the value on as given, without checking it against that range.
int StorageManager::DartCount() const { return ReadStoredInt("DartCount", 1, 0, k_IntMax); }
void StorageManager::SetDartCount(int i_Value) { Prefs::SetInt("DartCount", i_Value); }
int StorageManager::BoughtDartCount() const { return ReadStoredInt("BoughtDartCount", 0, 0, k_IntMax); }
void StorageManager::SetBoughtDartCount(int i_Value) { Prefs::SetInt("BoughtDartCount", i_Value); }
int StorageManager::PopulationCount() const { return ReadStoredInt("PopulationCount", 0, 0, k_IntMax); }
void StorageManager::SetPopulationCount(int i_Value) { Prefs::SetInt("PopulationCount", i_Value); }
int StorageManager::MergeCount() const { return ReadStoredInt("MergeCount", 0, 0, k_IntMax); }
void StorageManager::SetMergeCount(int i_Value) { Prefs::SetInt("MergeCount", i_Value); }

bool StorageManager::TutorialCompletedBuyDart() const {
  return ReadStoredBool("TutorialCompletedBuyDart", false);
}
void StorageManager::SetTutorialCompletedBuyDart(bool i_Value) {
  WriteStoredBool("TutorialCompletedBuyDart", i_Value);
}
bool StorageManager::TutorialCompletedDragToMove() const {
  return ReadStoredBool("TutorialCompletedDragToMove", false);
}
void StorageManager::SetTutorialCompletedDragToMove(bool i_Value) {
  WriteStoredBool("TutorialCompletedDragToMove", i_Value);
}
bool StorageManager::TutorialCompletedMerge() const {
  return ReadStoredBool("TutorialCompletedMerge", false);
}
void StorageManager::SetTutorialCompletedMerge(bool i_Value) {
  WriteStoredBool("TutorialCompletedMerge", i_Value);
}
bool StorageManager::TutorialCompletedGo() const { return ReadStoredBool("TutorialCompletedGo", false); }
void StorageManager::SetTutorialCompletedGo(bool i_Value) { WriteStoredBool("TutorialCompletedGo", i_Value); }

bool StorageManager::TutorialCompletedAll() const {
  // Worked out from the four steps at each call. With the buy, merge and go steps done but no drag
  // yet it is false, so WelcomeTutorialPanel::ChooseStep gets past its early return and finds no
  // step left to show.
  return TutorialCompletedBuyDart() && TutorialCompletedDragToMove() && TutorialCompletedMerge() &&
         TutorialCompletedGo();
}
void StorageManager::SetTutorialCompletedAll(bool i_Value) {
  WriteStoredBool("TutorialCompletedAll", i_Value);
}

std::string StorageManager::StoredDartData() const { return Prefs::GetString("DartData", ""); }
void StorageManager::StoreDartData(const std::string& i_Json) {
  DartData = i_Json;
  Prefs::SetString("DartData", i_Json);
}

void StorageManager::SetCollectable(BrindleSDKSlim::eCollectableType i_Type, int i_Amount) {
  // The base goes first, so coin listeners run after it has handled the change.
  StorageManagerBase::SetCollectable(i_Type, i_Amount);
  if (i_Type == BrindleSDKSlim::eCollectableType::Coin) OnCoinsAmountChanged.Raise(i_Amount);
}

}  // namespace Popfall
