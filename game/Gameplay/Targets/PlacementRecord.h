/*
 * Saves an object's local position, rotation, scale and parent so they can be put back later.
 * Record must run before Restore, or the object ends up without a parent at the default placement.
 */
#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"

namespace Popfall {

// Where a level object was designed to be, so a reset can put it back.
struct PlacementRecord {
  Engine::Vector3 m_OriginalPosition{0.f};
  Engine::Quaternion m_OriginalRotation = glm::identity<Engine::Quaternion>();
  Engine::Vector3 m_OriginalScale{1.f};
  Engine::Ref<Engine::GameObject> m_Parent;

  void Record(const Engine::Transform& i_Transform) {
    m_OriginalPosition = i_Transform.LocalPosition();
    m_OriginalRotation = i_Transform.LocalRotation();
    m_OriginalScale = i_Transform.LocalScale();
    Engine::Transform* parent = i_Transform.Parent();
    m_Parent = parent ? &parent->GetGameObject() : nullptr;
  }
  void Restore(Engine::Transform& io_Transform) const {
    // The parent comes first because the three values below are relative to it. With no recorded
    // parent the object is detached from its current one.
    io_Transform.SetParent(m_Parent ? &m_Parent->GetTransform() : nullptr, false);
    io_Transform.SetLocalPosition(m_OriginalPosition);
    io_Transform.SetLocalRotation(m_OriginalRotation);
    io_Transform.SetLocalScale(m_OriginalScale);
  }
};

}  // namespace Popfall
