#include "engine/Input/Screen.h"

#include <SDL2/SDL_video.h>

namespace Engine {

namespace {

struct ScreenState {
  int width = 540;
  int height = 960;
  float dpi = 0.f;
  Rect safeArea{0.f, 0.f, 540.f, 960.f};
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
Vector2 Screen::Size() { return {static_cast<float>(State().width), static_cast<float>(State().height)}; }
float Screen::Dpi() { return State().dpi; }
Rect Screen::SafeArea() { return State().safeArea; }

ScreenOrientation Screen::Orientation() {
  return State().width > State().height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

void Screen::Set(int i_Width, int i_Height, float i_Dpi, std::optional<Rect> i_SafeArea) {
  ScreenState next;
  next.width = i_Width > 0 ? i_Width : 1;
  next.height = i_Height > 0 ? i_Height : 1;
  next.dpi = i_Dpi > 0.f ? i_Dpi : 0.f;
  next.safeArea =
      i_SafeArea.value_or(Rect{0.f, 0.f, static_cast<float>(next.width), static_cast<float>(next.height)});
  ScreenState& state = State();
  const bool changed = next.width != state.width || next.height != state.height || next.dpi != state.dpi ||
                       !(next.safeArea == state.safeArea);
  state = next;
  if (changed) Changed().Raise();
}

void Screen::SetSafeArea(const Rect& i_SafeArea) {
  ScreenState& state = State();
  if (state.safeArea == i_SafeArea) return;
  state.safeArea = i_SafeArea;
  Changed().Raise();
}

float Screen::QueryDisplayDpi(int i_DisplayIndex) {
  float diagonal = 0.f, horizontal = 0.f, vertical = 0.f;
  if (SDL_GetDisplayDPI(i_DisplayIndex, &diagonal, &horizontal, &vertical) != 0) return 0.f;
  const float average = (horizontal + vertical) * 0.5f;
  return average > 0.f ? average : 0.f;
}

Event<>& Screen::Changed() {
  static Event<> changed;
  return changed;
}

}  // namespace Engine
