/*
 * Translates SDL events into `Input` events, with positions in screen units. Mouse buttons and
 * keys go through fixed tables, and those not listed there are ignored. Fingers get small ids from
 * `fingerIds`, which lasts from a finger's Down to its Up or to `ReleaseAll`. Mouse events update
 * `mouse` first, and the wheel then reuses that position.
 */
#include "engine/platform/window/window_input.h"

#include <SDL.h>

#include "engine/platform/window/screen.h"

namespace engine {
namespace {

using Phase = PointerInput::Phase;

constexpr std::pair<int, int> kMouseButtons[] = {
    {SDL_BUTTON_LEFT, kLeftMouseButton},
    {SDL_BUTTON_RIGHT, kRightMouseButton},
    {SDL_BUTTON_MIDDLE, kMiddleMouseButton},
};

constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
};

/// From fractions of the window, measured from its top left.
Vector2 ToScreen(Vector2 fraction) { return Vector2(fraction.x, 1 - fraction.y) * ScreenSize(); }

void PressKey(const SDL_KeyboardEvent& event) {
  for (const auto& [scancode, key] : kKeys) {
    if (scancode == event.keysym.scancode) GetInput().Push(KeyInput{key, event.state != 0});
  }
}

}  // namespace

void WindowInput::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return MoveMouse(event);
    case SDL_MOUSEBUTTONDOWN:
      return PressMouse(event, Phase::Down);
    case SDL_MOUSEBUTTONUP:
      return PressMouse(event, Phase::Up);
    case SDL_MOUSEWHEEL:
      return GetInput().Push(WheelInput{mouse, {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
      return Touch(event, Phase::Down);
    case SDL_FINGERMOTION:
      return Touch(event, Phase::Move);
    case SDL_FINGERUP:
      return Touch(event, Phase::Up);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return PressKey(event.key);
    case SDL_TEXTINPUT:
      return GetInput().Push(TextInput{event.text.text});
  }
}

void WindowInput::ReleaseAll() {
  // A finger still on the glass is forgotten, so its later moves and its Up find no entry and are
  // ignored until it goes down again.
  fingerIds.clear();
  GetInput().ReleaseAll();
}

void WindowInput::MoveMouse(const SDL_Event& event) {
  PlaceMouse(event.motion.x, event.motion.y);
  for (const auto& [button, id] : kMouseButtons) {
    // The state is a mask of the buttons held. With left and right held, one motion pushes two
    // moves; with none, it only updates `mouse`.
    if (event.motion.state & SDL_BUTTON(button)) {
      GetInput().Push(PointerInput{Phase::Move, id, mouse});
    }
  }
}

void WindowInput::PressMouse(const SDL_Event& event, Phase phase) {
  PlaceMouse(event.button.x, event.button.y);
  for (const auto& [button, id] : kMouseButtons) {
    if (button == event.button.button) GetInput().Push(PointerInput{phase, id, mouse});
  }
}

void WindowInput::Touch(const SDL_Event& event, Phase phase) {
  const Finger finger{event.tfinger.touchId, event.tfinger.fingerId};
  // `emplace` leaves the id alone if the finger is already known.
  if (phase == Phase::Down) fingerIds.emplace(finger, FreeFingerId());
  const auto found = fingerIds.find(finger);
  if (found == fingerIds.end()) return;

  GetInput().Push(PointerInput{phase, found->second, ToScreen({event.tfinger.x, event.tfinger.y})});
  if (phase == Phase::Up) fingerIds.erase(found);
}

void WindowInput::PlaceMouse(int x, int y) {
  Vector2Int size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  // Window size and mouse events share the same units, which need not be pixels. In a 1280 by 720
  // window with a picture of that size, (640, 180) gives the fractions (0.5, 0.25) and lands at
  // (960, 810). The lower limit of 1 avoids a division by zero.
  mouse = ToScreen(Vector2(x, y) / Vector2(glm::max(size, 1)));
}

int WindowInput::FreeFingerId() const {
  std::set<int> taken;
  for (const auto& [finger, id] : fingerIds) taken.insert(id);
  // With ids 0 and 2 taken, this gives 1.
  int id = 0;
  while (taken.contains(id)) ++id;
  return id;
}

}  // namespace engine
