#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Gameplay/Grid/DartSaveData.h"

namespace Engine {
class Renderer;
class SpriteRenderer;
}  // namespace Engine

namespace Popfall {

class Level;
class MergeCell;
class MergeRow;

// The rack of darts of one level: which rows are in use, where the grid sits in the merge phase
// and whether its sprites show.
class MergeGrid : public Engine::Component {
 public:
  static constexpr const char* k_BackgroundName = "Background";

  ~MergeGrid() override;

  const std::vector<Engine::Ref<MergeRow>>& AllRows() const { return m_AllRows; }
  const std::vector<Engine::Ref<MergeRow>>& ActiveRows() const { return m_ActiveRows; }
  const std::vector<Engine::Ref<MergeCell>>& ActiveCells() const { return m_ActiveCells; }
  int MinRowCount() const { return m_MinRowCount; }

  // Enables enough rows for i_RowCount, or (below 2) for the darts on the board plus one row;
  // never fewer than before.
  void UpdateRows(int i_RowCount);
  void ResetCells();
  void AddRow(MergeRow* i_Row);
  void RemoveRow(MergeRow* i_Row);
  void SetVisuals(bool i_Open);
  // The layout as saved under "DartData".
  DartSaveData BuildSaveData() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void SetRefs();

 private:
  void OnMergeMenuOpen();
  void OnMergeMenuClose();
  void ResizeBackground();
  Popfall::Level* OwnerLevel() const;

  std::vector<Engine::Ref<MergeRow>> m_AllRows;
  std::vector<Engine::Ref<MergeRow>> m_ActiveRows;
  std::vector<Engine::Ref<MergeCell>> m_ActiveCells;
  std::vector<Engine::Ref<Engine::Renderer>> m_Sprites;
  Engine::Ref<Engine::SpriteRenderer> m_BackgroundSprite;
  int m_MinRowCount = 1;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
