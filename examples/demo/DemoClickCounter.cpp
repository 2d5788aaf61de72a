#include "examples/demo/DemoClickCounter.h"

#include <string>

#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace Demo {

void DemoClickCounter::OnEnable() {
  // A plain subscription guarded by the handle: the button may go first at scene teardown.
  if (button)
    m_Subscription = button->onClick.Add([this] {
      ++m_Clicks;
      Show();
    });
  Show();
}

void DemoClickCounter::OnDisable() {
  if (button) button->onClick.Remove(m_Subscription);
}

void DemoClickCounter::Show() {
  if (label) label->SetText("点击 " + std::to_string(m_Clicks) + " 次");
}

}  // namespace Demo
