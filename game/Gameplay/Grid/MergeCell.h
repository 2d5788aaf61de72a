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
  // Level of the dart recorded in the cell, -1 without one; it outlives the dart's object.
  int DartLevel() const { return m_DartLevel; }

  // Records the occupier, tells it about this cell and shows its level.
  void FillCell(Popfall::CellOccupier* i_CellOccupier);
  void EmptyCell();
  // The recorded dart's object goes back to its pool: the cell keeps the dart's record (a dart
  // that died in a round is still the player's), and the object is free for another dart.
  void ReleaseOccupier();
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
  int m_DartLevel = -1;
  Engine::Ref<Engine::WorldText> m_LevelText;
  Engine::Ref<Engine::SpriteRenderer> m_CellBackground;
};

}  // namespace Popfall
