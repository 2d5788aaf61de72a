#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Popfall {

class Level;
class MergeCell;

// One row of merge cells. While enabled it is registered with the grid of the level that was
// current when it was enabled.
class MergeRow : public Engine::Component {
 public:
  ~MergeRow() override;

  const std::vector<Engine::Ref<MergeCell>>& Cells() const { return m_Cells; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Popfall::Level> m_CurrentLevel;
  std::vector<Engine::Ref<MergeCell>> m_Cells;
};

}  // namespace Popfall
