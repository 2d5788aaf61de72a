/*
 * Checks internet reachability from both ends: a change made through Platform is heard by
 * listeners on the services, and an application started offline reports unreachable from the
 * beginning.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Core/World.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Platform.h"
#include "engine/Platform/PlatformServices.h"

namespace Engine {
namespace {

TEST(Reachability, ChangesAreAnnouncedOncePerChange) {
  World world;
  PlatformServices& services =
      world.AddSystem(std::make_unique<PlatformServices>(PlatformServices::Settings{}));
  std::vector<bool> heard;
  services.OnInternetReachabilityChanged.Add([&](bool i_Reachable) { heard.push_back(i_Reachable); });
  // The state starts as reachable, so the first true changes nothing, nor does the second false.
  // Four calls give two announcements.
  for (bool reachable : {true, false, false, true}) Platform::SetInternetReachable(reachable);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_TRUE(Platform::IsInternetReachable());
}

TEST(Reachability, AnOfflineStartBeginsUnreachable) {
  ApplicationOptions options;
  options.headless = true;
  options.offline = true;
  Application app(options);
  EXPECT_FALSE(app.GetPlatform().IsInternetReachable());
}

}  // namespace
}  // namespace Engine
