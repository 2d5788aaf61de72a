#pragma once

namespace BrindleSDKSlim {

// Failed loads in a row and the delay before the next try: 2, 4, 8, 16, then 16 seconds. A
// successful load starts the sequence again.
class LoadRetry {
 public:
  void Reset() { m_Attempt = 0; }
  // Counts a failure; the seconds to wait before loading again.
  double NextDelay() {
    ++m_Attempt;
    const int exponent = m_Attempt < 4 ? m_Attempt : 4;
    m_Delay = static_cast<double>(1 << exponent);
    return m_Delay;
  }
  int Attempt() const { return m_Attempt; }
  double Delay() const { return m_Delay; }

 private:
  int m_Attempt = 0;
  double m_Delay = 0.0;
};

}  // namespace BrindleSDKSlim
