#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Component;
}

namespace BrindleSDKSlim {

// What the Facebook module needs of its service.
class ISocialClient {
 public:
  virtual ~ISocialClient() = default;
  virtual bool IsInitialized() const = 0;
  // Completes on the main thread after a delay, as a routine of i_Owner.
  virtual void Init(Engine::Component& i_Owner, std::function<void()> i_OnComplete) = 0;
  virtual void ActivateApp() = 0;
  virtual const std::vector<std::string>& AppIds() const = 0;
};

}  // namespace BrindleSDKSlim
