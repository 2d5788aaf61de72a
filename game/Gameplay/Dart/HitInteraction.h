#pragma once

#include "engine/Core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Popfall {

// A running hit cooldown: the dart ignores m_InteractedObject until m_TimeLeft runs out.
class HitInteraction {
 public:
  HitInteraction(Engine::GameObject* i_Object, float i_TimeLeft);

  Engine::GameObject* InteractedObject() const { return m_Object; }
  float TimeLeft() const { return m_TimeLeft; }
  void ReduceTime(float i_Seconds) { m_TimeLeft -= i_Seconds; }

 private:
  Engine::GameObject* m_Object;  // identity only, never dereferenced
  float m_TimeLeft;
};

}  // namespace Popfall
