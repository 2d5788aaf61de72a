#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Popfall {

// Template names as the pool configuration names them.
inline constexpr const char* k_DartTemplate = "Dart";
inline constexpr const char* k_DartDeathVFXTemplate = "Dart Death VFX";

// Registers the pooled dart and its death burst, and keeps darts from colliding with each other.
void RegisterDartTemplates(Engine::Scene& i_Scene);

Engine::GameObject* BuildDart(Engine::Scene& i_Scene, Engine::GameObject* i_Parent);
Engine::GameObject* BuildDartDeathVFX(Engine::Scene& i_Scene, Engine::GameObject* i_Parent);

}  // namespace Popfall
