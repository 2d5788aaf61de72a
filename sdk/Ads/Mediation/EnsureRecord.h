#pragma once

#include <memory>

namespace BrindleSDKSlim {

// The unit's last record; a unit that never got one (a simulation before any request) makes one
// with the hub's listeners appended.
template <typename R>
R& EnsureRecord(std::shared_ptr<R>& io_Record, const R& i_Hub) {
  if (!io_Record) {
    io_Record = std::make_shared<R>();
    io_Record->InjectCallBacks(i_Hub, true);
  }
  return *io_Record;
}

// Retry delay after the n-th failed load in a row: 2, 4, 8, 16, then 16 seconds.
inline double RetryDelaySeconds(int i_Attempt) {
  const int exponent = i_Attempt < 4 ? i_Attempt : 4;
  return static_cast<double>(1 << exponent);
}

}  // namespace BrindleSDKSlim
