#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Popfall {

// The camera rig: "CameraRig" (CameraManager) -> "Gimbal" -> "Dolly" -> "Main Camera" (tagged
// MainCamera, perspective, 20 units in front of the level looking along +z), the rig's
// "MergePoint", and the "Camera UI" camera that follows the rig. Returns the rig.
Engine::GameObject* BuildCameraRig(Engine::Scene& i_Scene);

}  // namespace Popfall
