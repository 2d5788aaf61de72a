/*
 * Forwards each input query to the InputSystem of the current world. The system is looked up anew
 * on every call, so no pointer outlives a change of world, and a missing world or system gives
 * zero, false or a default value.
 */
#include "engine/Input/Input.h"

#include "engine/Core/World.h"
#include "engine/Input/InputSystem.h"

namespace Engine {

InputSystem* Input::System() {
  World* world = World::CurrentOrNull();
  return world ? world->GetSystem<InputSystem>() : nullptr;
}

int Input::TouchCount() {
  InputSystem* input = System();
  return input ? input->TouchCount() : 0;
}

Touch Input::GetTouch(int i_Index) {
  InputSystem* input = System();
  // The range is checked here because InputSystem::GetTouch reads with vector::at, which throws on
  // a bad index.
  if (!input || i_Index < 0 || i_Index >= input->TouchCount()) return {};
  return input->GetTouch(i_Index);
}

Vector2 Input::MousePosition() {
  InputSystem* input = System();
  return input ? input->MousePosition() : Vector2{0.f};
}

bool Input::GetMouseButton(int i_Button) {
  InputSystem* input = System();
  return input && input->GetMouseButton(i_Button);
}
bool Input::GetMouseButtonDown(int i_Button) {
  InputSystem* input = System();
  return input && input->GetMouseButtonDown(i_Button);
}
bool Input::GetMouseButtonUp(int i_Button) {
  InputSystem* input = System();
  return input && input->GetMouseButtonUp(i_Button);
}
bool Input::GetKey(Key i_Key) {
  InputSystem* input = System();
  return input && input->GetKey(i_Key);
}
bool Input::GetKeyDown(Key i_Key) {
  InputSystem* input = System();
  return input && input->GetKeyDown(i_Key);
}
bool Input::GetKeyUp(Key i_Key) {
  InputSystem* input = System();
  return input && input->GetKeyUp(i_Key);
}

}  // namespace Engine
