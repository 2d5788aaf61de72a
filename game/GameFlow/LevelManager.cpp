/*
 * Picks which child level object is active for the stored level number. setRefs maps the children
 * by object name, and setNextLevelAndDataImpl looks up the configured name for the current number
 * in that map, so a configured name must match an object name exactly. The sequence repeats once
 * the level number passes its end.
 */
#include "game/GameFlow/LevelManager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "game/Config/GameConfig.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/Storage/StorageManagerBase.h"

namespace Popfall {

LevelManager& LevelManager::Instance() { return dynamic_cast<LevelManager&>(LevelManagerBase::Instance()); }

int LevelManager::LevelIndex(int i_LevelNumber, int i_LevelCount) {
  if (i_LevelCount <= 0) return -1;
  // Computed in long long, so the smallest int minus one cannot overflow. With 3 levels, number 4
  // gives 3 % 3 = 0; number 0 gives -1 % 3 = -1, which the wrap turns into 2.
  const long long remainder = (static_cast<long long>(i_LevelNumber) - 1) % i_LevelCount;
  return static_cast<int>(remainder < 0 ? remainder + i_LevelCount : remainder);
}

void LevelManager::setRefs() {
  m_Levels.clear();
  for (Engine::Transform* child : GetTransform().Children()) {
    auto* level = child->GetGameObject().GetComponent<BrindleSDKSlim::LevelBase>();
    if (level) m_Levels[child->GetGameObject().GetName()] = level;
  }
}

std::vector<std::string> LevelManager::LevelNames() const {
  std::vector<std::string> names;
  for (const auto& entry : m_Levels) names.push_back(entry.first);
  return names;
}

void LevelManager::setNextLevelAndDataImpl() {
  // All mapped levels go off before the lookup, so a failed lookup leaves none of them active and
  // m_CurrentLevel null.
  for (auto& entry : m_Levels)
    if (entry.second) entry.second->GetGameObject().SetActive(false);
  m_CurrentLevel = nullptr;
  const std::vector<std::string>& names = GameConfig::Instance().Levels.Levels;
  const int levelNumber = BrindleSDKSlim::StorageManagerBase::Instance().CurrentLevel();
  const int index = LevelIndex(levelNumber, static_cast<int>(names.size()));
  if (index < 0) {
    Engine::Log::Warn("no levels configured; level {} enables nothing", levelNumber);
    return;
  }
  const auto it = m_Levels.find(names[static_cast<std::size_t>(index)]);
  if (it == m_Levels.end() || !it->second) {
    Engine::Log::Warn("level '{}' has no level object; nothing enabled",
                      names[static_cast<std::size_t>(index)]);
    return;
  }
  m_CurrentLevel = it->second;
  m_CurrentLevel->GetGameObject().SetActive(true);
}

}  // namespace Popfall
