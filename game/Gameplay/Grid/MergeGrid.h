#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Tween/Tween.h"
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
// and whether its sprites show. At a round's start it fades out as the darts jump from it.
class MergeGrid : public Engine::Component {
 public:
  static constexpr const char* k_BackgroundName = "Background";
  static constexpr float k_FadeOutSeconds = 0.35f;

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
  // Shows or hides the sprites at once (a fade still running stops).
  void SetVisuals(bool i_Open);
  bool IsFadingOut() const { return m_FadeOut.IsActive(); }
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
  void FadeOut();
  // Every sprite's alpha at i_Share of what it had when the fade began.
  void SetFade(float i_Share);
  void StopFade();
  Popfall::Level* OwnerLevel() const;

  std::vector<Engine::Ref<MergeRow>> m_AllRows;
  std::vector<Engine::Ref<MergeRow>> m_ActiveRows;
  std::vector<Engine::Ref<MergeCell>> m_ActiveCells;
  std::vector<Engine::Ref<Engine::Renderer>> m_Sprites;
  Engine::Ref<Engine::SpriteRenderer> m_BackgroundSprite;
  Engine::Tween m_FadeOut;
  std::vector<float> m_AlphasBeforeFade;  // one per sprite, while a fade runs
  int m_MinRowCount = 1;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
