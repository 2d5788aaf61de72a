#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine {
class SpriteRenderer;
class WorldText;
}  // namespace Engine

namespace Popfall {

class CellOccupier;

// One cell of the merge grid: remembers the dart recorded in it and shows that dart's level.
class MergeCell : public Engine::Component {
 public:
  static constexpr const char* k_LevelTextName = "Level Text";
  static constexpr const char* k_BackgroundName = "Cell Background";

  ~MergeCell() override;

  bool IsOccupied() const { return m_IsOccupied; }
  Popfall::CellOccupier* CellOccupier() const;

  // Records the occupier, tells it about this cell and shows its level.
  void FillCell(Popfall::CellOccupier* i_CellOccupier);
  void EmptyCell();
  void UpdateText();
  void ClearText();
  void HighlightCell();
  void UnhighlightCell();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void SetRefs();

 private:
  bool m_IsOccupied = false;
  Engine::Ref<Popfall::CellOccupier> m_CellOccupier;
  Engine::Ref<Engine::WorldText> m_LevelText;
  Engine::Ref<Engine::SpriteRenderer> m_CellBackground;
};

}  // namespace Popfall
