/*
 * Copies the main camera's rotation onto its object on enabling and at each fixed step; without a
 * main camera the rotation stays as it was.
 */
#include "sdk/Collectables/FaceCamera.h"

#include "engine/Core/GameObject.h"
#include "engine/Render/Camera.h"

namespace BrindleSDKSlim {

void FaceCamera::OnEnable() { Face(); }

void FaceCamera::FixedUpdate() { Face(); }

void FaceCamera::Face() {
  if (const Engine::Camera* camera = Engine::Camera::Main())
    GetTransform().SetRotation(camera->GetTransform().Rotation());
}

}  // namespace BrindleSDKSlim
