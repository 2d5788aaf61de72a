#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Demo {

// Counts the clicks of a button and shows the count in a label.
class DemoClickCounter : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Text> label;

  int Clicks() const { return m_Clicks; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();

  int m_Clicks = 0;
  Engine::Subscription m_Subscription;
};

}  // namespace Demo
