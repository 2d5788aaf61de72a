/*
 * Answers game code's platform questions by looking up the current world's services on every call,
 * so nothing is cached between worlds. When there are none, each function falls back to its own
 * default.
 */
#include "engine/Platform/Platform.h"

#include "engine/Core/Log.h"
#include "engine/Platform/PlatformServices.h"

namespace Engine {

namespace {
// An empty i_Request keeps the lookup silent; plain reads use that, while a named request logs
// that it was skipped.
PlatformServices* Services(std::string_view i_Request) {
  PlatformServices* services = PlatformServices::Current();
  if (!services && !i_Request.empty())
    Log::Warn("{}: this world has no platform services; skipped", i_Request);
  return services;
}
}  // namespace

std::string Platform::DeviceId() {
  PlatformServices* services = Services("device id");
  return services ? services->DeviceId() : std::string();
}

bool Platform::OpenURL(std::string_view i_Url) {
  PlatformServices* services = Services("open URL");
  return services && services->OpenURL(i_Url);
}

bool Platform::IsInternetReachable() {
  const PlatformServices* services = Services("");
  // Without services this is true, as is IsHeadless, whereas IsDevelopmentBuild is false.
  return !services || services->IsInternetReachable();
}

void Platform::SetInternetReachable(bool i_Reachable) {
  if (PlatformServices* services = Services("set reachability")) services->SetInternetReachable(i_Reachable);
}

bool Platform::IsDevelopmentBuild() {
  const PlatformServices* services = Services("");
  return services && services->IsDevelopmentBuild();
}

std::string Platform::ProductName() {
  const PlatformServices* services = Services("");
  return services ? services->ProductName() : std::string();
}

bool Platform::IsHeadless() {
  const PlatformServices* services = Services("");
  return !services || services->IsHeadless();
}

}  // namespace Engine
