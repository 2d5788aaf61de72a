#pragma once

namespace Engine {
class Scene;
}

namespace Demo {

// A small scene that exercises the engine: balls falling and bouncing through a field of
// static pegs with trails, sparks and a click at each hit, a row of sprites, and a UI panel
// with a "关卡 1" button that counts its clicks ("Level Button", "Clicks").
void BuildDemoScene(Engine::Scene& i_Scene);

}  // namespace Demo
