#pragma once

namespace Engine {

class Scene;

// A small scene that exercises the engine: balls falling and bouncing through a field of
// static pegs with trails, sparks and a click at each hit, a row of sprites, and a UI panel
// with a "关卡 1" button that counts its clicks ("Level Button", "Clicks").
void BuildDemoScene(Scene& i_Scene);

}  // namespace Engine
