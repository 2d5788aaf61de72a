#pragma once

#include <memory>

namespace BrindleSDKSlim {

// A poolable type: its registered prototype makes new, empty objects of the same type.
class IFactoryObject {
 public:
  virtual ~IFactoryObject() = default;
  virtual std::unique_ptr<IFactoryObject> Instantiate() const = 0;
};

}  // namespace BrindleSDKSlim
