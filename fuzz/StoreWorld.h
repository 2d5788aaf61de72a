#pragma once

#include <memory>

#include "engine/Core/World.h"
#include "engine/Data/Prefs.h"
#include "fuzz/FuzzSupport.h"

namespace Fuzz {

// The one world of a fuzz target that reads stored texts, with a memory-only preferences store
// that the storage managers reach through Prefs. Never destroyed: the managers' statics outlive
// every other static at exit.
inline Engine::PrefsStore& StoreWorld() {
  static Engine::PrefsStore* s_Store = [] {
    QuietLog();
    auto* world = new Engine::World();
    return &world->AddSystem(std::make_unique<Engine::PrefsStore>(""));
  }();
  return *s_Store;
}

}  // namespace Fuzz
