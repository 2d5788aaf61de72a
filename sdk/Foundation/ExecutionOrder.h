#pragma once

namespace BrindleSDKSlim {

// Execution-order values of the manager types: lower values get every lifecycle notification
// first; types without a value run at 0.
struct eExecutionOrderBase {
  static constexpr int CultureInfoManager = -1000;
  static constexpr int ForceProjectSettings = -850;
  static constexpr int QAReportManager = -400;
  static constexpr int StorageManager = -300;
  static constexpr int AnalyticsManager = -200;
  static constexpr int PoolManager = -85;
  static constexpr int AdsManager = -80;
  static constexpr int InputManager = -75;
  static constexpr int GameManager = -70;
  static constexpr int LevelManager = -65;
  static constexpr int MenuManager = -60;
  static constexpr int MenuScreenRef = -55;
  static constexpr int SoundManager = -50;
  static constexpr int Animator = -10;
  static constexpr int CameraBehaviour = 100;
  static constexpr int CameraManager = 101;
};

}  // namespace BrindleSDKSlim
