#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Engine {

class Button;
class Text;

// Counts the clicks of a button and shows the count in a label.
class DemoClickCounter : public Component {
 public:
  Ref<Button> button;
  Ref<Text> label;

  int Clicks() const { return m_Clicks; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();

  int m_Clicks = 0;
  Subscription m_Subscription;
};

}  // namespace Engine
