#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core/MathTypes.h"
#include "engine/Physics/Collision.h"

class btDispatcher;

namespace Engine {

class Collider;

// Turns Bullet's contact manifolds into enter / stay / exit notifications per collider pair.
// All buffers are kept between steps, so a steady scene allocates nothing here.
class ContactTracker {
 public:
  ContactTracker();

  // Reads the manifolds after a step and works out which pairs began, lasted and ended.
  void Collect(btDispatcher& i_Dispatcher);
  // Sends the notifications worked out by Collect. Handlers may enable, disable or destroy.
  void Deliver();
  // The collider leaves the world: its pairs end now, and the other side is told when asked.
  void Forget(Collider& i_Collider, bool i_Notify);

 private:
  enum class ePhase { Enter, Stay, Exit };
  struct Contact {
    Collider* a;  // the lower id of the pair
    Collider* b;
    Vector3 point;
    Vector3 normalOnA;  // from b's surface towards a
    float separation;
  };
  struct Pair {
    Collider* a;
    Collider* b;
    bool trigger;
    bool announced;       // its enter has been delivered
    bool ended;           // a side left the world; dropped when no delivery is running
    std::uint32_t begin;  // contacts [begin, end) of the step that found it
    std::uint32_t end;
  };
  struct Event {
    ePhase phase;
    std::uint32_t index;  // into m_Pairs for enter and stay, into m_Ended for exit
  };

  void GatherContacts(btDispatcher& i_Dispatcher);
  void GroupPairs();
  void DiffPairs();
  void DeliverEvent(const Event& i_Event);
  // i_Pair supplies the contact points; null for an exit.
  void Send(Collider& i_Self, Collider& i_Other, ePhase i_Phase, bool i_Trigger, const Pair* i_Pair,
            Collision& io_Scratch);
  void DropEnded();

  std::vector<Contact> m_Contacts;
  std::vector<Pair> m_Pairs;  // touching after the last step, ordered by (a, b) ids
  std::vector<Pair> m_NewPairs;
  std::vector<Pair> m_Ended;  // pairs that stopped touching in the last step
  std::vector<Event> m_Events;
  Collision m_Scratch;
  int m_Busy = 0;  // nesting depth of deliveries; pairs are only erased at depth 0
};

}  // namespace Engine
