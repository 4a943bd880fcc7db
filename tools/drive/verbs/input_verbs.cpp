// The player's hands. Each verb runs frames until the game has seen its events.

#include "engine/platform/window/input.h"
#include "tools/drive/finger.h"
#include "tools/drive/targets.h"
#include "tools/drive/verb.h"
#include "tools/support/scripted_game.h"

namespace drive {
namespace {

using engine::Error;
using engine::GetInput;
using engine::Key;
using engine::Value;
using engine::Vector2;
using tools::ScriptedGame;

// How long a drag takes unless the script says otherwise, and how long every move takes.
constexpr double kDragSeconds = 0.25;

// The names a script may use, matched exactly, case included. A key missing here cannot be pressed
// by a script.
const std::map<std::string, Key> kKeys = {
    {"W", Key::W},         {"A", Key::A},           {"S", Key::S},
    {"D", Key::D},         {"Up", Key::Up},         {"Left", Key::Left},
    {"Down", Key::Down},   {"Right", Key::Right},   {"LeftShift", Key::LeftShift},
    {"Enter", Key::Enter}, {"Escape", Key::Escape}, {"Backspace", Key::Backspace},
};

Value Tap(ScriptedGame& game, const Arguments& arguments) {
  const Finger finger = Finger::Free(game);
  finger.Press(arguments[0]);
  finger.Release();
  return {};
}

Value Drag(ScriptedGame& game, const Arguments& arguments) {
  const Finger finger = Finger::Free(game);
  // Found before the finger goes down, so an end that is hidden or off the screen throws with
  // nothing pressed.
  const Vector2 end = PointOf(arguments[1]);
  finger.Press(arguments[0]);
  finger.MoveTo(end, arguments.Number(2, kDragSeconds));
  finger.Release();
  return {};
}

// The second argument names the finger. It is still down when the verb returns, so that later
// calls of move and release with the same name carry on with it.
Value Press(ScriptedGame& game, const Arguments& arguments) {
  Finger::Named(game, arguments[1]).Press(arguments[0]);
  return {};
}

Value Move(ScriptedGame& game, const Arguments& arguments) {
  Finger::Named(game, arguments[1]).MoveTo(PointOf(arguments[0]), kDragSeconds);
  return {};
}

Value Release(ScriptedGame& game, const Arguments& arguments) {
  Finger::Named(game, arguments[0]).Release();
  return {};
}

Value ReleaseAll(ScriptedGame& game, const Arguments&) {
  Finger::ReleaseAll(game);
  return {};
}

// The second argument is the vertical amount; the horizontal one stays 0.
Value Wheel(ScriptedGame& game, const Arguments& arguments) {
  Send(game, engine::WheelInput{PointOf(arguments[0]), {0, arguments[1].AsNumber()}});
  return {};
}

/// Of "W" or {"W", "LeftShift"}.
void PushKeys(const Value& names, bool isDown) {
  // A single name becomes a list of one, so both forms take the same path.
  for (const Value& name : names.IsList() ? names.AsList() : Value::List{names}) {
    const auto found = kKeys.find(name.AsString());
    if (found == kKeys.end()) throw Error("there is no key \"{}\"", name.AsString());
    GetInput().Push(engine::KeyInput{found->second, isDown});
  }
}

// With {"W", "LeftShift"} and 0.5, both keys go down, the game runs for half a second, and both go
// up. Without a time they are held for one frame.
Value HoldKeys(ScriptedGame& game, const Arguments& arguments) {
  PushKeys(arguments[0], true);
  game.Wait(arguments.Number(1, ScriptedGame::kFrameSeconds));
  PushKeys(arguments[0], false);
  // The release has only been queued so far; this frame lets the game see it before the script
  // goes on.
  game.Step();
  return {};
}

Value Type(ScriptedGame& game, const Arguments& arguments) {
  Send(game, engine::TextInput{arguments.Text(0)});
  return {};
}

/// Switches to another window and back.
Value Refocus(ScriptedGame& game, const Arguments& arguments) {
  // Whatever is held is let go first, as the window would no longer hear of it. The frame after
  // the sleep runs before the world is told of the focus, and the last one lets the game respond
  // to it.
  GetInput().ReleaseAll();
  game.Sleep(arguments.Number(0, 0));
  game.Step();
  engine::World::Current().GainFocus();
  game.Step();
  return {};
}

const bool kIsAdded = AddGameVerbs({
    {"tap", Tap},
    {"drag", Drag},
    {"press", Press},
    {"move", Move},
    {"release", Release},
    {"release_all", ReleaseAll},
    {"wheel", Wheel},
    {"key", HoldKeys},
    {"type", Type},
    {"refocus", Refocus},
});

}  // namespace
}  // namespace drive
