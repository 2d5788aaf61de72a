/*
 * Runs one level's board from load to win. A level load clears the board, places the designed
 * balloons, opens the merge phase and puts the darts in their cells. Darts enter and leave m_Darts
 * through their own enable and disable, and each dart death checks whether any are left; if none,
 * a delayed reset brings back the popped balloons and the dart layout. An opened chest ends the
 * level instead, noticed in the physics step and reported to GameManager after a delay. Both
 * delays are tweens targeted at this object, so ResetLevel can cancel them together.
 */
#include "game/Gameplay/Board/Level.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Tween/Tweens.h"
#include "game/Config/GameConfig.h"
#include "game/GameFlow/GameManager.h"
#include "game/GameFlow/LevelManager.h"
#include "game/Gameplay/Board/BoardEvents.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Gameplay/Grid/DartDataStorage.h"
#include "game/Gameplay/Grid/MergeCell.h"
#include "game/Gameplay/Grid/MergeGrid.h"
#include "game/Gameplay/Grid/MergeRow.h"
#include "game/Gameplay/Targets/Balloon.h"
#include "game/Gameplay/Targets/BalloonPainter.h"
#include "game/Gameplay/Targets/Bomb.h"
#include "game/Gameplay/Targets/Health.h"
#include "game/Gameplay/Targets/PowerUpBase.h"
#include "game/Pools/PoolManager.h"
#include "game/Storage/StorageManager.h"

namespace Popfall {

namespace {

using BrindleSDKSlim::ePoolType;

constexpr const char* k_LevelAreaName = "Level Area";
const Engine::Vector3 k_BalloonEuler{0.f, 90.f, 0.f};
const Engine::Vector3 k_DartInCellEuler{135.f, 90.f, 0.f};
constexpr float k_LevelHeightRayLength = 200.f;


void TakeDeathEffect(const Engine::Vector3& i_Position) {
  PoolManager::Instance().Dequeue(ePoolType::DartDeathVFX, i_Position);
}

template <typename T>
void ReturnAll(ePoolType i_Type, const std::vector<Engine::Ref<T>>& i_Objects) {
  const std::vector<Engine::Ref<T>> copy = i_Objects;  // returning edits the list
  for (const auto& object : copy)
    if (object) PoolManager::Instance().Queue(i_Type, &object->GetGameObject());
}

}  // namespace

Level::~Level() = default;

// Null both when no level manager exists and when its current level is missing or is not a Level,
// since dynamic_cast turns either into null. Callers must check the result.
Level* Level::Current() {
  if (BrindleSDKSlim::LevelManagerBase::IsInstanceNull()) return nullptr;
  return dynamic_cast<Level*>(BrindleSDKSlim::LevelManagerBase::Instance().CurrentLevel());
}

MergeGrid* Level::MergeGrid() const { return m_MergeGrid.Get(); }

const LevelDesignData& Level::LevelDesignData() const {
  // A level without a design reads as one with no balloons, so callers can use the reference
  // without a null check.
  static const Popfall::LevelDesignData k_Empty;
  return m_LevelDesignData ? *m_LevelDesignData : k_Empty;
}

void Level::SetLevelDesignData(std::shared_ptr<const Popfall::LevelDesignData> i_Data) {
  m_LevelDesignData = std::move(i_Data);
}

Engine::BoxCollider* Level::LevelArea() const { return m_LevelArea.Get(); }

Engine::Transform* Level::DeepestDart() const {
  DartController* dart = m_DeepestDart.Get();
  return dart ? &dart->GetTransform() : nullptr;
}

void Level::Awake() { SetRefs(); }

// Each list is cleared before it is filled, so a repeated call rebuilds the references instead of
// doubling them.
void Level::SetRefs() {
  Engine::GameObject& self = GetGameObject();
  m_MergeGrid = self.GetComponentInChildren<Popfall::MergeGrid>(true);
  m_Bombs.clear();
  for (Bomb* bomb : self.GetComponentsInChildren<Bomb>(true)) m_Bombs.emplace_back(bomb);
  m_PowerUps.clear();
  for (PowerUpBase* powerUp : self.GetComponentsInChildren<PowerUpBase>(true))
    m_PowerUps.emplace_back(powerUp);
  Engine::GameObject* area = self.FindDescendant(k_LevelAreaName);
  // The named descendant wins when it exists, even if it has no box collider; the level's own
  // collider is used only when no such descendant is found. A null area leaves darts without
  // bounds.
  m_LevelArea = area ? area->GetComponent<Engine::BoxCollider>() : self.GetComponent<Engine::BoxCollider>();
}

void Level::OnEnable() {
  m_Subscriptions.Add(BrindleSDKSlim::GameManagerBase::OnLevelLoaded, [this] { OnLevelLoaded(); });
  m_Subscriptions.Add(BrindleSDKSlim::GameManagerBase::OnLevelStarted, [this] { OnLevelStarted(); });
  m_Subscriptions.Add(DartController::OnDartDeath, [this] { CheckRoundEnd(); });
}

void Level::OnDisable() { m_Subscriptions.Clear(); }

// The order matters to listeners: balloons are in place before OnLevelBoardLoaded, the merge phase
// is open before darts are loaded, and OnDartsPlaced comes last.
void Level::OnLevelLoaded() {
  ResetLevel();
  LoadBalloons(LevelDesignData().Balloons);
  BoardEvents::OnLevelBoardLoaded.Raise();
  GameManager::Instance().StartMergeMenu();
  LoadDarts();
  BoardEvents::OnDartsPlaced.Raise();
}

void Level::OnLevelStarted() { m_IsLevelStarted = true; }

void Level::ResetLevel() {
  m_IsLevelStarted = false;
  m_IsLevelOver = false;
  m_IsChestOpen = false;
  // Delays of the previous play of the level must not fire into this one.
  Engine::Tweens::Kill(this);
  // The killed delay can no longer clear this flag through OnRoundResetDue. Left true, it would
  // make CheckRoundEnd return early from then on, and no round would reset.
  m_IsRoundResetPending = false;
  m_PoppedBalloonList.clear();
  ReturnAll(ePoolType::Dart, m_Darts);
  // Balloons are found by their painter in the scene rather than through m_Balloons, so one that
  // is missing from the list is returned to the pool as well.
  for (BalloonPainter* painter : GetGameObject().GetScene().FindObjectsOfType<BalloonPainter>())
    PoolManager::Instance().Queue(ePoolType::Balloon, &painter->GetGameObject());
  m_Balloons.clear();
  ResetLevelObjects();
}

void Level::ResetLevelObjects() {
  for (const auto& bomb : m_Bombs)
    if (bomb) bomb->ResetValues();
  for (const auto& powerUp : m_PowerUps)
    if (powerUp) powerUp->ResetValues();
}

// Adds to the balloons already on the board and removes none. ResetRound relies on this: it passes
// just the popped ones, while the survivors stay as they are.
void Level::LoadBalloons(const std::vector<BalloonData>& i_Balloons) {
  const Engine::Quaternion rotation = Engine::Transform::EulerToQuaternion(k_BalloonEuler);
  for (const BalloonData& data : i_Balloons) {
    Engine::GameObject* object = PoolManager::Instance().Dequeue(ePoolType::Balloon, data.Position, rotation);
    Balloon* balloon = object ? object->GetComponent<Balloon>() : nullptr;
    if (!balloon) {
      Engine::Log::Warn("Level '{}': the balloon pool gave no balloon", GetName());
      continue;
    }
    balloon->GetHealth().SetValue(data.Health);
    if (auto* painter = object->GetComponent<BalloonPainter>()) painter->UpdateColor(0.f, data.Health);
    balloon->UpdateScale();
    balloon->ResetValues();
    balloon->SetInitialValues(data.Position, data.Health);
    m_Balloons.emplace_back(balloon);
  }
  // Each balloon pops at most once a round: room for all of them, so popping never grows it.
  m_PoppedBalloonList.reserve(m_PoppedBalloonList.size() + m_Balloons.size());
}

// Takes the balloon off the board and notes its values for the next round reset. The values are
// read before the object goes to the pool, where it may be reused. Call it once per balloon,
// because each call adds an entry that ResetRound will load.
void Level::RemoveBalloon(Balloon* i_Balloon) {
  if (!i_Balloon) return;
  m_Balloons.erase(std::remove(m_Balloons.begin(), m_Balloons.end(), i_Balloon), m_Balloons.end());
  m_PoppedBalloonList.push_back(i_Balloon->GetValues());
  PoolManager::Instance().Queue(ePoolType::Balloon, &i_Balloon->GetGameObject());
}

void Level::RemoveAllInteractableObjects() {
  // RemoveBalloon erases from m_Balloons, so the loop walks a copy.
  const std::vector<Engine::Ref<Balloon>> balloons = m_Balloons;
  for (const auto& balloon : balloons) RemoveBalloon(balloon.Get());
  for (const auto& bomb : m_Bombs)
    if (bomb) bomb->GetGameObject().SetActive(false);
  for (const auto& powerUp : m_PowerUps)
    if (powerUp) powerUp->GetGameObject().SetActive(false);
}

// Rebuilds the darts from the saved layout, or from the starting one if nothing is saved. Cells
// are reset before any dart is placed, so the free-cell search sees an empty grid. The
// m_Darts.empty() test works because a dart registers itself from its OnEnable.
void Level::LoadDarts() {
  // A dart still on the board (one added during the reset wait) would otherwise be duplicated.
  ReturnAll(ePoolType::Dart, m_Darts);
  if (!m_MergeGrid) {
    Engine::Log::Warn("Level '{}' has no merge grid; no darts placed", GetName());
    return;
  }
  m_MergeGrid->ResetCells();
  if (const std::optional<DartSaveData> saved = DartDataStorage::LoadDartData()) {
    PlaceSavedLayout(*saved);
  } else {
    BuildStartingLayout();
  }
  if (m_Darts.empty()) {
    // A layout that places nothing would give a round that never ends.
    Engine::Log::Warn("the dart layout placed no dart; starting darts placed instead");
    for (int i = 0; i < GameConfig::Instance().GamePlay.MinDartsAtStart; ++i) AddDart(1);
    // Saving a board that is still empty would erase the player's layout for good.
    if (!m_Darts.empty()) DartDataStorage::SaveDartData();
  }
}

// Gives a first-time player one row, then the starting population and darts. AddPopulation and
// AddDart do nothing once MaxPopulation is reached, so large configured minimums are cut off
// there. The result is saved at once, so the next load finds a layout.
void Level::BuildStartingLayout() {
  m_MergeGrid->UpdateRows(1);
  for (int i = 0; i < GameConfig::Instance().GamePlay.MinPopulationAtStart; ++i) AddPopulation();
  for (int i = 0; i < GameConfig::Instance().GamePlay.MinDartsAtStart; ++i) AddDart(1);
  DartDataStorage::SaveDartData();
}

void Level::PlaceSavedLayout(const DartSaveData& i_Saved) {
  const auto& rows = m_MergeGrid->AllRows();
  // The smallest of the three counts keeps both row lists in range. With 4 rows saved and 3 in the
  // grid, rows 0 to 2 are restored and the fourth is skipped with a warning.
  const int rowCount =
      std::min({i_Saved.RowCount, static_cast<int>(i_Saved.MergeRows.size()), static_cast<int>(rows.size())});
  if (rowCount < i_Saved.RowCount)
    Engine::Log::Warn("saved DartData has rows beyond the grid; they are ignored");
  m_MergeGrid->UpdateRows(std::min(i_Saved.RowCount, static_cast<int>(rows.size())));
  const int maxLevel = GameConfig::Instance().GamePlay.MaxDartLevel;
  for (int i = 0; i < rowCount; ++i) {
    MergeRow* row = rows[static_cast<std::size_t>(i)].Get();
    if (!row) continue;
    row->GetGameObject().SetActive(true);
    const auto& savedCells = i_Saved.MergeRows[static_cast<std::size_t>(i)].MergeCells;
    const auto& cells = row->Cells();
    if (savedCells.size() > cells.size())
      Engine::Log::Warn("saved DartData row {} has cells beyond the grid", i);
    // Cells pair up by index as far as the shorter list goes: 5 saved cells against a row of 4
    // restore the first 4.
    for (std::size_t j = 0; j < std::min(savedCells.size(), cells.size()); ++j) {
      const CellSaveData& cell = savedCells[j];
      if (!cell.IsOccupied) continue;
      if (cell.Level < 1 || cell.Level > maxLevel) {
        Engine::Log::Warn("saved DartData dart level {} is outside 1..{}; skipped", cell.Level, maxLevel);
        continue;
      }
      AddDart(cell.Level, cells[j].Get());
    }
  }
}

MergeCell* Level::FindFreeCell() const {
  if (!m_MergeGrid) return nullptr;
  for (const auto& cell : m_MergeGrid->ActiveCells())
    if (cell && !cell->IsOccupied()) return cell.Get();
  return nullptr;
}

DartController* Level::AddDart(int i_DartLevel) {
  if (!CanAddDart()) return nullptr;
  MergeCell* cell = FindFreeCell();
  return cell ? AddDart(i_DartLevel, cell) : nullptr;
}

// Does not test whether the cell is taken, so the caller must pass a free one. FindFreeCell
// ensures that for the other overload, and PlaceSavedLayout visits each cell once after
// ResetCells.
DartController* Level::AddDart(int i_DartLevel, MergeCell* i_Cell) {
  if (!CanAddDart() || !i_Cell) return nullptr;
  Engine::GameObject* object =
      PoolManager::Instance().Dequeue(ePoolType::Dart, i_Cell->GetTransform().Position(),
                                      Engine::Transform::EulerToQuaternion(k_DartInCellEuler));
  DartController* dart = object ? object->GetComponent<DartController>() : nullptr;
  if (!dart) {
    Engine::Log::Warn("Level '{}': the dart pool gave no dart", GetName());
    return nullptr;
  }
  // A pooled dart may still carry the level of its last use, so the level is set before the cell
  // receives the dart.
  dart->SetLevel(i_DartLevel);
  i_Cell->FillCell(dart);
  return dart;
}

bool Level::CanAddDart() const { return static_cast<int>(m_Darts.size()) < GameConfig::Instance().GamePlay.MaxPopulation; }

void Level::AddPopulation() {
  if (!CanAddPopulation()) return;
  StorageManager& storage = StorageManager::Instance();
  storage.SetPopulationCount(storage.PopulationCount() + 1);
}

bool Level::CanAddPopulation() const {
  return StorageManager::Instance().PopulationCount() < GameConfig::Instance().GamePlay.MaxPopulation;
}

// A dart is listed at most once, but the event is raised even when it was already there.
void Level::AddToDartList(DartController* i_Dart) {
  if (!i_Dart) return;
  if (std::find(m_Darts.begin(), m_Darts.end(), i_Dart) == m_Darts.end()) m_Darts.emplace_back(i_Dart);
  OnDartCountChange.Raise();
}

void Level::RemoveFromDartList(DartController* i_Dart) {
  m_Darts.erase(std::remove(m_Darts.begin(), m_Darts.end(), i_Dart), m_Darts.end());
  OnDartCountChange.Raise();
}

float Level::GetLevelHeight() const {
  Engine::RaycastHit hit;
  if (Engine::Physics::Raycast(Engine::Vector3(0.f), Engine::Vector3(0.f, -1.f, 0.f), k_LevelHeightRayLength,
                               GameConfig::Instance().GamePlay.BalloonLayer, hit))
    return hit.point.y;
  return 0.f;
}

void Level::FixedUpdate() {
  CheckDeepestDart();
  CheckWin();
}

// Picks the dart with the lowest y. Merging darts are left out because a tween is moving them. On
// a tie the earlier dart in the list stays, and with no candidate the result is null.
void Level::CheckDeepestDart() {
  DartController* deepest = nullptr;
  for (const auto& dart : m_Darts) {
    if (!dart || dart->IsPerformingMerge()) continue;
    if (!deepest || dart->GetTransform().Position().y < deepest->GetTransform().Position().y)
      deepest = dart.Get();
  }
  m_DeepestDart = deepest;
}

void Level::CheckWin() {
  if (!m_IsLevelStarted || m_IsLevelOver || !m_IsChestOpen) return;
  // Set at once rather than after the delay: CheckWin runs every physics step and would otherwise
  // start a new delayed call each time. It also stops CheckRoundEnd from scheduling a reset while
  // the win is pending.
  m_IsLevelOver = true;
  Engine::Tweens::DelayedCall(GameConfig::Instance().GamePlay.LevelEndTriggerTime, [this] {
    RemoveAllDarts();
    GameManager::Instance().LevelCompleted();
  }).SetTarget(this);
}

// Goes through the pool without raising OnDartDeath, so clearing the board this way does not
// schedule a round reset. The copy is needed because a disabled dart takes itself out of m_Darts.
void Level::RemoveAllDarts() {
  const std::vector<Engine::Ref<DartController>> darts = m_Darts;
  for (const auto& dart : darts) {
    if (!dart) continue;
    TakeDeathEffect(dart->GetTransform().Position());
    PoolManager::Instance().Queue(ePoolType::Dart, &dart->GetGameObject());
  }
}

// Asked again when the delay ends, since a dart may have been added or the game finished
// meanwhile. The chest is tested on its own because m_IsLevelOver follows only at the next
// CheckWin.
bool Level::CanResetRound() const {
  return m_Darts.empty() && !m_IsChestOpen && !m_IsLevelOver &&
         GameManager::Instance().GameState != BrindleSDKSlim::eGameState::Finished;
}

// Runs on each dart's death. DartController::Die returns the dart to the pool before raising the
// event, so the last one to die already finds m_Darts empty here.
void Level::CheckRoundEnd() {
  if (!m_Darts.empty() || m_IsLevelOver) return;
  if (GameManager::Instance().GameState == BrindleSDKSlim::eGameState::Finished) return;
  // One pending reset at a time: a dart added and killed during the wait must not queue another.
  if (m_IsRoundResetPending) return;
  m_IsRoundResetPending = true;
  Engine::Tweens::DelayedCall(GameConfig::Instance().GamePlay.RoundEndResetTime, [this] { OnRoundResetDue(); }).SetTarget(this);
}

void Level::OnRoundResetDue() {
  // Cleared even if the reset is then refused, so a later last death can schedule another.
  m_IsRoundResetPending = false;
  if (CanResetRound()) ResetRound();
}

bool Level::IsRoundResetPending() const { return m_IsRoundResetPending; }

// Starts the next round on the same board. If 4 of 10 balloons were popped, the 6 others stay
// untouched and the 4 are loaded again from their recorded values.
void Level::ResetRound() {
  ResetLevelObjects();
  // Swapped, not moved out, so both lists keep their storage from round to round.
  m_ReloadedBalloons.swap(m_PoppedBalloonList);
  // After the swap this list holds the balloons reloaded one round earlier. If round 1 popped A
  // and B and round 2 popped C, it holds A and B here; keeping them would load them a second time
  // at the next reset.
  m_PoppedBalloonList.clear();
  LoadBalloons(m_ReloadedBalloons);
  GameManager::Instance().StartMergeMenu();
  LoadDarts();
  BoardEvents::OnDartsPlaced.Raise();
}

}  // namespace Popfall
