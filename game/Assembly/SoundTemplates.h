#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Popfall {

// Builds the sound and haptic managers under i_ManagersRoot: "SoundManager" with its "Music",
// "SFX Game" and "SFX UI" sources (the music loops from the start), "GameSoundManager" with the
// sources its pops rotate through, and "HapticManager".
void AddSoundManagers(Engine::Scene& i_Scene, Engine::GameObject* i_ManagersRoot);

}  // namespace Popfall
