/*
 * Replays the pushed events at the start of a frame, in order, against the held keys and the
 * pointers that are down. What does not fit that state is dropped, and an empty queue entry
 * becomes a release of everything still held. `Events` therefore agrees with `IsHeld` and
 * `Pointers` once the frame has begun.
 */
#include "engine/platform/window/input.h"

#include <utility>

namespace engine {

Vector2 Input::KeyboardAxes() const {
  const auto held = [this](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow); };
  return {held(Key::D, Key::Right) - held(Key::A, Key::Left),
          held(Key::W, Key::Up) - held(Key::S, Key::Down)};
}

void Input::BeginFrame() {
  events.clear();
  wheelDelta = {};
  for (std::optional<InputEvent>& event : std::exchange(queue, {})) {
    if (!event) {
      ApplyReleaseAll();
    } else if (std::visit([this](const auto& each) { return Apply(each); }, *event)) {
      events.push_back(std::move(*event));
    }
  }
}

bool Input::Apply(const PointerInput& pointer) {
  using enum PointerInput::Phase;
  // Down needs an id that is not yet down, the other phases one that is. A second Down of id 0
  // compares true with true and is dropped.
  if (pointers.contains(pointer.id) == (pointer.phase == Down)) return false;

  if (pointer.phase == Down || pointer.phase == Move) {
    pointers[pointer.id] = pointer.position;
  } else {
    pointers.erase(pointer.id);
  }
  return true;
}

bool Input::Apply(const WheelInput& wheel) {
  wheelDelta += wheel.delta;
  return true;
}

bool Input::Apply(const KeyInput& key) {
  if (!key.isDown) return heldKeys.erase(key.key) > 0;
  heldKeys.insert(key.key);
  return true;
}

void Input::ApplyReleaseAll() {
  for (const Key key : std::exchange(heldKeys, {})) events.push_back(KeyInput{key, false});
  for (const auto& [id, position] : std::exchange(pointers, {})) {
    events.push_back(PointerInput{PointerInput::Phase::Cancel, id, position});
  }
}

}  // namespace engine
