#pragma once

namespace Popfall {

// A dart's save record.
struct DartData {
  int Level = 1;
};

}  // namespace Popfall
