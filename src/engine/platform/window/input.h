#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/values/math.h"
#include "engine/scene/system.h"

namespace engine {

// Pointer ids. Fingers count from 0, and take the lowest id that is free.
inline constexpr int kLeftMouseButton = -1;
inline constexpr int kRightMouseButton = -2;
inline constexpr int kMiddleMouseButton = -3;

/// Letters name the place of a key on a US keyboard, whatever the layout.
enum class Key { W, A, S, D, Up, Left, Down, Right, LeftShift, Enter, Escape, Backspace };

/// A finger or a mouse button. It goes down, moves, and then goes up or is cancelled.
struct PointerInput {
  /// `Cancel` lets go without meaning a click or a drop, as when the window loses focus.
  enum class Phase { Down, Move, Up, Cancel };

  Phase phase = Phase::Down;
  int id = 0;
  Vector2 position;  ///< In screen units.
};

struct WheelInput {
  Vector2 position;
  Vector2 delta;  ///< In notches; y is positive away from the player.
};

/// A key that is kept down repeats with `isDown` set.
struct KeyInput {
  Key key = Key::Enter;
  bool isDown = true;
};

struct TextInput {
  std::string text;  ///< UTF-8.
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

/// What the player does. The window and scripts push events; they count from the next frame.
class Input : public System {
 public:
  void Push(InputEvent event) { queue.emplace_back(std::move(event)); }

  /// Lets go of every key and cancels every pointer, after the events pushed so far.
  void ReleaseAll() { queue.emplace_back(); }

  /// This frame's events, in order. A pointer only moves or goes up after it has gone down.
  const std::vector<InputEvent>& Events() const { return events; }

  bool IsHeld(Key key) const { return heldKeys.contains(key); }
  /// The arrows and WASD: x to the right and y up, each -1, 0 or 1.
  Vector2 KeyboardAxes() const;

  /// The position of each pointer that is down, by id.
  const std::map<int, Vector2>& Pointers() const { return pointers; }
  Vector2 WheelDelta() const { return wheelDelta; }  ///< This frame's notches.

 private:
  void BeginFrame() override;

  // Each says whether the event makes sense now.
  bool Apply(const PointerInput& pointer);
  bool Apply(const WheelInput& wheel);
  bool Apply(const KeyInput& key);
  bool Apply(const TextInput& text) { return !text.text.empty(); }
  void ApplyReleaseAll();

  std::vector<std::optional<InputEvent>> queue;  ///< An empty entry stands for `ReleaseAll`.
  std::vector<InputEvent> events;
  std::set<Key> heldKeys;
  std::map<int, Vector2> pointers;
  Vector2 wheelDelta;
};

inline Input& GetInput() { return GetSystem<Input>(); }

}  // namespace engine
