#pragma once

#include <string>

#include "engine/Core/Event.h"
#include "sdk/Storage/StorageManagerBase.h"

namespace Popfall {

// The game's stored keys on top of the SDK's: purchase counters, tutorial flags and the saved
// merge-grid layout.
class StorageManager : public BrindleSDKSlim::StorageManagerBase {
 public:
  // Raised for Coin changes only, after the SDK's collectable event; the HUD counter follows it.
  static inline Engine::Event<int> OnCoinsAmountChanged;

  static StorageManager& Instance();

  int DartCount() const;
  void SetDartCount(int i_Value);
  int BoughtDartCount() const;
  void SetBoughtDartCount(int i_Value);
  int PopulationCount() const;
  void SetPopulationCount(int i_Value);
  int MergeCount() const;
  void SetMergeCount(int i_Value);
  bool TutorialCompletedBuyDart() const;
  void SetTutorialCompletedBuyDart(bool i_Value);
  bool TutorialCompletedDragToMove() const;
  void SetTutorialCompletedDragToMove(bool i_Value);
  bool TutorialCompletedMerge() const;
  void SetTutorialCompletedMerge(bool i_Value);
  bool TutorialCompletedGo() const;
  void SetTutorialCompletedGo(bool i_Value);
  // All four steps done; the setter writes its own key, which the getter does not read.
  bool TutorialCompletedAll() const;
  void SetTutorialCompletedAll(bool i_Value);

  // The stored merge-grid layout text ("" before the first save).
  std::string StoredDartData() const;
  void StoreDartData(const std::string& i_Json);
  // A copy of the last layout saved.
  std::string DartData;

  void SetCollectable(BrindleSDKSlim::eCollectableType i_Type, int i_Amount) override;
};

}  // namespace Popfall
