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

}  // namespace BrindleSDKSlim
