#include "engine/Physics/internal/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/internal/BulletLink.h"
#include "engine/Physics/internal/BulletMath.h"

namespace Engine {

namespace {

bool KeyLess(const Collider* i_A1, const Collider* i_B1, const Collider* i_A2, const Collider* i_B2) {
  if (i_A1->GetId() != i_A2->GetId()) return i_A1->GetId() < i_A2->GetId();
  return i_B1->GetId() < i_B2->GetId();
}

Vector3 VelocityOf(const Collider& i_Collider) {
  const Rigidbody* body = i_Collider.GetAttachedRigidbody();
  return body && body->IsInWorld() ? body->ImpactVelocity() : Vector3(0.f);
}

// Every woken component on the collider's object and, when it differs, its rigidbody's object.
template <typename F>
void ForEachReceiver(Collider& i_Self, F&& i_Call) {
  auto visit = [&](GameObject& i_Object) {
    if (!i_Object.ActiveInHierarchy()) return;
    const auto& components = i_Object.Components();
    // Indexed: a handler may add components.
    for (std::size_t i = 0; i < components.size(); ++i)
      if (components[i]->HasAwoken()) i_Call(*components[i]);
  };
  GameObject& own = i_Self.GetGameObject();
  visit(own);
  Rigidbody* body = i_Self.GetAttachedRigidbody();
  if (body && &body->GetGameObject() != &own) visit(body->GetGameObject());
}

}  // namespace

// A manifold holds up to four points and a pair of compound bodies may have a few manifolds: room
// for that up front, so the first rich contact of a round does not grow the scratch.
ContactTracker::ContactTracker() { m_Scratch.contacts.reserve(16); }

void ContactTracker::Collect(btDispatcher& i_Dispatcher) {
  GatherContacts(i_Dispatcher);
  GroupPairs();
  DiffPairs();
}

void ContactTracker::GatherContacts(btDispatcher& i_Dispatcher) {
  m_Contacts.clear();
  const int manifolds = i_Dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = i_Dispatcher.getManifoldByIndexInternal(m);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      // Bullet keeps a point only while it is within its contact breaking threshold (about
      // 2 cm); the solver acts on all of them, so they all count as touching. Counting them from
      // the first keeps the impact speed: the solver slows the body from that step on.
      const btManifoldPoint& point = manifold->getContactPoint(p);
      Collider* c0 = BulletLink::ColliderOf(manifold->getBody0(), point.m_index0);
      Collider* c1 = BulletLink::ColliderOf(manifold->getBody1(), point.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const Vector3 middle = 0.5f * (BulletMath::ToGlm(point.getPositionWorldOnA()) +
                                     BulletMath::ToGlm(point.getPositionWorldOnB()));
      // Bullet's normal lies on body 1 and points towards body 0.
      const Vector3 normal = BulletMath::ToGlm(point.m_normalWorldOnB);
      if (c0->GetId() < c1->GetId())
        m_Contacts.push_back({c0, c1, middle, normal, point.getDistance()});
      else
        m_Contacts.push_back({c1, c0, middle, -normal, point.getDistance()});
    }
  }
  std::sort(m_Contacts.begin(), m_Contacts.end(),
            [](const Contact& i_L, const Contact& i_R) { return KeyLess(i_L.a, i_L.b, i_R.a, i_R.b); });
}

void ContactTracker::GroupPairs() {
  m_NewPairs.clear();
  for (std::uint32_t i = 0; i < m_Contacts.size(); ++i) {
    const Contact& c = m_Contacts[i];
    if (!m_NewPairs.empty() && m_NewPairs.back().a == c.a && m_NewPairs.back().b == c.b) {
      m_NewPairs.back().end = i + 1;
      continue;
    }
    const bool trigger = c.a->IsTrigger() || c.b->IsTrigger();
    m_NewPairs.push_back({c.a, c.b, trigger, false, false, i, i + 1});
  }
}

void ContactTracker::DiffPairs() {
  m_Events.clear();
  m_Ended.clear();
  std::size_t o = 0;
  std::uint32_t n = 0;
  while (o < m_Pairs.size() || n < m_NewPairs.size()) {
    const bool takeOld =
        n == m_NewPairs.size() ||
        (o < m_Pairs.size() && KeyLess(m_Pairs[o].a, m_Pairs[o].b, m_NewPairs[n].a, m_NewPairs[n].b));
    if (takeOld) {
      m_Events.push_back({ePhase::Exit, std::uint32_t(m_Ended.size())});
      m_Ended.push_back(m_Pairs[o++]);
      continue;
    }
    const bool same =
        o < m_Pairs.size() && m_Pairs[o].a == m_NewPairs[n].a && m_Pairs[o].b == m_NewPairs[n].b;
    // A pair whose trigger flag flipped is a different relation: end the old, start the new.
    if (same && m_Pairs[o].trigger != m_NewPairs[n].trigger) {
      m_Events.push_back({ePhase::Exit, std::uint32_t(m_Ended.size())});
      m_Ended.push_back(m_Pairs[o++]);
      m_Events.push_back({ePhase::Enter, n++});
      continue;
    }
    if (same) {
      m_NewPairs[n].announced = m_Pairs[o++].announced;
      m_Events.push_back({ePhase::Stay, n++});
    } else {
      m_Events.push_back({ePhase::Enter, n++});
    }
  }
  m_Pairs.swap(m_NewPairs);
}

void ContactTracker::Deliver() {
  ++m_Busy;
  for (const Event& event : m_Events) DeliverEvent(event);
  --m_Busy;
  DropEnded();
}

void ContactTracker::DeliverEvent(const Event& i_Event) {
  if (i_Event.phase == ePhase::Exit) {
    // Whichever side is still in the world hears that the contact ended.
    const Pair pair = m_Ended[i_Event.index];
    if (pair.a->IsInWorld()) Send(*pair.a, *pair.b, ePhase::Exit, pair.trigger, nullptr, m_Scratch);
    if (pair.b->IsInWorld()) Send(*pair.b, *pair.a, ePhase::Exit, pair.trigger, nullptr, m_Scratch);
    return;
  }
  Pair& pair = m_Pairs[i_Event.index];
  if (pair.ended) return;
  if (i_Event.phase == ePhase::Enter) pair.announced = true;
  Send(*pair.a, *pair.b, i_Event.phase, pair.trigger, &pair, m_Scratch);
  // The first side's handlers may have taken either collider out of the world.
  if (!pair.ended) Send(*pair.b, *pair.a, i_Event.phase, pair.trigger, &pair, m_Scratch);
}

void ContactTracker::Send(Collider& i_Self, Collider& i_Other, ePhase i_Phase, bool i_Trigger,
                          const Pair* i_Pair, Collision& io_Scratch) {
  if (i_Trigger) {
    ForEachReceiver(i_Self, [&](Component& i_Component) {
      switch (i_Phase) {
        case ePhase::Enter:
          i_Component.OnTriggerEnter(i_Other);
          break;
        case ePhase::Stay:
          i_Component.OnTriggerStay(i_Other);
          break;
        case ePhase::Exit:
          i_Component.OnTriggerExit(i_Other);
          break;
      }
    });
    return;
  }
  io_Scratch.collider = &i_Other;
  io_Scratch.rigidbody = i_Other.GetAttachedRigidbody();
  io_Scratch.gameObject = &i_Other.GetGameObject();
  io_Scratch.relativeVelocity = VelocityOf(i_Other) - VelocityOf(i_Self);
  io_Scratch.contacts.clear();
  if (i_Pair) {
    const bool selfIsA = i_Pair->a == &i_Self;
    for (std::uint32_t k = i_Pair->begin; k < i_Pair->end; ++k) {
      const Contact& c = m_Contacts[k];
      io_Scratch.contacts.push_back(
          {c.point, selfIsA ? c.normalOnA : -c.normalOnA, c.separation, &i_Self, &i_Other});
    }
  }
  ForEachReceiver(i_Self, [&](Component& i_Component) {
    switch (i_Phase) {
      case ePhase::Enter:
        i_Component.OnCollisionEnter(io_Scratch);
        break;
      case ePhase::Stay:
        i_Component.OnCollisionStay(io_Scratch);
        break;
      case ePhase::Exit:
        i_Component.OnCollisionExit(io_Scratch);
        break;
    }
  });
}

void ContactTracker::Forget(Collider& i_Collider, bool i_Notify) {
  ++m_Busy;
  // Indexed: a handler below may forget further colliders; nothing is erased while busy.
  for (std::size_t i = 0; i < m_Pairs.size(); ++i) {
    Pair& pair = m_Pairs[i];
    if (pair.ended || (pair.a != &i_Collider && pair.b != &i_Collider)) continue;
    pair.ended = true;
    if (!i_Notify || !pair.announced) continue;
    Collider& other = pair.a == &i_Collider ? *pair.b : *pair.a;
    if (!other.IsInWorld()) continue;
    // A scratch of its own: this may run inside a handler that still reads m_Scratch.
    Collision exit;
    Send(other, i_Collider, ePhase::Exit, pair.trigger, nullptr, exit);
  }
  --m_Busy;
  DropEnded();
}

void ContactTracker::DropEnded() {
  if (m_Busy > 0) return;
  std::erase_if(m_Pairs, [](const Pair& i_Pair) { return i_Pair.ended; });
}

}  // namespace Engine
