#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Popfall {

class MergeCell;

// Base of anything that sits in a merge cell.
class CellOccupier : public Engine::Component {
 public:
  ~CellOccupier() override;

  MergeCell* Cell() const;
  virtual void FillCell(MergeCell* i_Cell);
  virtual void EmptyCell();

 protected:
  Engine::Ref<MergeCell> m_Cell;
};

}  // namespace Popfall
