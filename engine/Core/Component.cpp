/*
 * Carries a component's requests to its scene: enabling, leaving or rejoining frame passes, and
 * coroutines. Flags change first and the scene is told afterwards, so it sees the new state; a
 * detached component only keeps the flags. GetTransform and GetName do not check for an object and
 * need an attached component.
 */
#include "engine/Core/Component.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/internal/CoroutineScheduler.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return m_GameObject->GetTransform(); }

const std::string& Component::GetName() const { return m_GameObject->GetName(); }

void Component::SetEnabled(bool i_Enabled) {
  if (m_Enabled == i_Enabled) return;
  m_Enabled = i_Enabled;
  if (m_GameObject) m_GameObject->GetScene().OnComponentEnabledChanged(*this);
}

void Component::SetFramePassIdle(eFramePass i_Pass, bool i_Idle) {
  if (IsFramePassIdle(i_Pass) == i_Idle) return;
  // The flip is right only because the line above returned when the bit already had the wanted
  // value. For Update, bit 1, it turns 0b000 into 0b010 and back.
  m_IdlePasses ^= FramePassBit(i_Pass);
  if (m_GameObject && OverridesFramePass(i_Pass)) m_GameObject->GetScene().OnFramePassIdleChanged(*this, i_Pass);
}

bool Component::IsActiveAndEnabled() const {
  return m_Enabled && m_GameObject && m_GameObject->ActiveInHierarchy();
}

CoroutineHandle Component::StartCoroutine(Coroutine i_Routine) {
  // Only the object's activity counts here: a disabled component on an active object can still
  // start a routine.
  if (!m_GameObject || !m_GameObject->ActiveInHierarchy()) {
    Log::Warn("StartCoroutine: '{}' is not active; the routine was not started",
              m_GameObject ? m_GameObject->GetName() : std::string("(detached)"));
    return {};
  }
  CoroutineScheduler* scheduler = m_GameObject->GetScene().GetCoroutineScheduler();
  if (!scheduler) {
    Log::Warn("StartCoroutine: the scene of '{}' has no world to run routines", GetName());
    return {};
  }
  // Passing this as the owner is what lets StopAllCoroutines name the routines to stop.
  return scheduler->Start(this, std::move(i_Routine));
}

void Component::StopCoroutine(const CoroutineHandle& i_Handle) {
  if (!m_GameObject) return;
  if (CoroutineScheduler* scheduler = m_GameObject->GetScene().GetCoroutineScheduler())
    scheduler->Stop(i_Handle);
}

void Component::StopAllCoroutines() {
  if (!m_GameObject) return;
  if (CoroutineScheduler* scheduler = m_GameObject->GetScene().GetCoroutineScheduler())
    scheduler->StopAll(this);
}

}  // namespace Engine
