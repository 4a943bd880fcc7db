#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/platform/window/input.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// Turns a window's mouse, touch and keyboard events into those of the `Input`.
class WindowInput {
 public:
  explicit WindowInput(SDL_Window* window) : window(window) {}

  void Translate(const SDL_Event& event);
  void ReleaseAll();

 private:
  using Finger = std::pair<std::int64_t, std::int64_t>;  ///< The device, and its name for it.

  void MoveMouse(const SDL_Event& event);
  void PressMouse(const SDL_Event& event, PointerInput::Phase phase);
  void Touch(const SDL_Event& event, PointerInput::Phase phase);
  void PlaceMouse(int x, int y);
  int FreeFingerId() const;

  SDL_Window* window;
  Vector2 mouse;  ///< In screen units.
  std::map<Finger, int> fingerIds;
};

}  // namespace engine
