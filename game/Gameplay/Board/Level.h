#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Gameplay/Board/BalloonData.h"
#include "game/Gameplay/Board/LevelDesignData.h"
#include "sdk/Foundation/LevelBase.h"

namespace Engine {
class BoxCollider;
class Transform;
}  // namespace Engine

namespace Popfall {

class Balloon;
class Bomb;
class DartController;
class MergeCell;
class MergeGrid;
class PowerUpBase;
struct DartSaveData;

// The board of one level object: its grid, darts, balloons, bombs and power-ups, the cycle of
// merge phase and rounds, and the win once the chest is open.
class Level : public BrindleSDKSlim::LevelBase {
 public:
  // Raised whenever a dart joins or leaves the board.
  Engine::Event<> OnDartCountChange;
  // Raised when a dart is put in a cell and when a merge starts or ends: a pair to merge may
  // have come or gone.
  Engine::Event<> OnMergePossibility;

  ~Level() override;

  // The board of the level being played, or null.
  static Level* Current();

  Popfall::MergeGrid* MergeGrid() const;
  const Popfall::LevelDesignData& LevelDesignData() const;
  // The design is shared by every play of the level; the level builder sets it once.
  void SetLevelDesignData(std::shared_ptr<const Popfall::LevelDesignData> i_Data);
  const std::vector<Engine::Ref<DartController>>& Darts() const { return m_Darts; }
  const std::vector<Engine::Ref<Balloon>>& Balloons() const { return m_Balloons; }
  const std::vector<BalloonData>& PoppedBalloonList() const { return m_PoppedBalloonList; }
  const std::vector<Engine::Ref<Bomb>>& Bombs() const { return m_Bombs; }
  const std::vector<Engine::Ref<PowerUpBase>>& PowerUps() const { return m_PowerUps; }
  bool IsLevelStarted() const { return m_IsLevelStarted; }
  bool IsLevelOver() const override { return m_IsLevelOver; }
  void MarkLevelOver() override { m_IsLevelOver = true; }
  bool IsChestOpen() const { return m_IsChestOpen; }
  bool IsMergeAvailable() const { return m_IsMergeAvailable; }
  bool IsPerformingMerge() const { return m_IsPerformingMerge; }
  float CameraMinimumHeight() const { return m_CameraMinimumHeight; }
  void SetCameraMinimumHeight(float i_Height) { m_CameraMinimumHeight = i_Height; }
  Engine::BoxCollider* LevelArea() const;
  Engine::Transform* DeepestDart() const;

  // Places a new dart in the first free active cell; null when the board is full or no cell is free.
  DartController* AddDart(int i_DartLevel);
  DartController* AddDart(int i_DartLevel, MergeCell* i_Cell);
  bool CanAddDart() const;
  // The first active cell (grid order) holding no dart, or null.
  MergeCell* FindFreeCell() const;
  void AddPopulation();
  bool CanAddPopulation() const;
  void AddToDartList(DartController* i_Dart);
  void RemoveFromDartList(DartController* i_Dart);
  void RemoveBalloon(Balloon* i_Balloon);
  void OpenChest() { m_IsChestOpen = true; }
  // Height of the first balloon straight below the world origin; 0 when there is none.
  float GetLevelHeight() const;

  void RemoveAllDarts();
  void RemoveAllInteractableObjects();
  void ResetLevel();
  void ResetLevelObjects();
  void LoadBalloons(const std::vector<BalloonData>& i_Balloons);
  void LoadDarts();
  void ResetRound();
  void CheckWin();
  void CheckDeepestDart();
  // True while a round reset is waiting for its delay.
  bool IsRoundResetPending() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 protected:
  virtual void SetRefs();

 private:
  void OnLevelLoaded();
  void OnLevelStarted();
  void CheckRoundEnd();
  bool CanResetRound() const;
  void OnRoundResetDue();
  void BuildStartingLayout();
  void PlaceSavedLayout(const DartSaveData& i_Saved);

  std::shared_ptr<const Popfall::LevelDesignData> m_LevelDesignData;
  Engine::Ref<Popfall::MergeGrid> m_MergeGrid;
  std::vector<Engine::Ref<DartController>> m_Darts;
  std::vector<Engine::Ref<Balloon>> m_Balloons;
  std::vector<BalloonData> m_PoppedBalloonList;
  std::vector<BalloonData> m_ReloadedBalloons;  // last round's popped list, being reloaded
  std::vector<Engine::Ref<Bomb>> m_Bombs;
  std::vector<Engine::Ref<PowerUpBase>> m_PowerUps;
  bool m_IsLevelStarted = false;
  bool m_IsLevelOver = false;
  bool m_IsChestOpen = false;
  bool m_IsMergeAvailable = false;
  bool m_IsPerformingMerge = false;
  float m_CameraMinimumHeight = 0.f;
  Engine::Ref<Engine::BoxCollider> m_LevelArea;
  Engine::Ref<DartController> m_DeepestDart;
  bool m_IsRoundResetPending = false;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
