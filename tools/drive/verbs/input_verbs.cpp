// The player's hands. Each verb runs frames until the game has seen its events.

#include "engine/platform/input.h"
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
using Phase = engine::PointerInput::Phase;

constexpr double kDragSeconds = 0.25;

const std::map<std::string, Key> kKeys = {
    {"W", Key::W},         {"A", Key::A},           {"S", Key::S},
    {"D", Key::D},         {"Up", Key::Up},         {"Left", Key::Left},
    {"Down", Key::Down},   {"Right", Key::Right},   {"LeftShift", Key::LeftShift},
    {"Enter", Key::Enter}, {"Escape", Key::Escape}, {"Backspace", Key::Backspace},
};

void Send(ScriptedGame& game, engine::InputEvent event) {
  if (game.HasQuit()) throw Error("the game has quit");
  GetInput().Push(std::move(event));
  game.Step();
}

class Finger {
 public:
  Finger(ScriptedGame& game, int id) : game(game), id(id) {}

  /// The one that an argument names, or else finger 0.
  static Finger Named(ScriptedGame& game, const Value& id) {
    return {game, id.IsNull() ? 0 : engine::ToInt(id.AsNumber())};
  }

  /// The first that is not down.
  static Finger Free(ScriptedGame& game) {
    Finger finger(game, 0);
    while (finger.IsDown()) ++finger.id;
    return finger;
  }

  void Press(const Value& target) const {
    if (IsDown()) throw Error("finger {} is down already", id);
    Send(game, engine::PointerInput{Phase::Down, id, PressablePointOf(target)});
  }

  void MoveTo(Vector2 end, double seconds) const {
    const Vector2 start = Position();
    const int frames = std::max(1, engine::RoundToInt(seconds / ScriptedGame::kFrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
      const Vector2 point = engine::Lerp(start, end, static_cast<float>(frame) / frames);
      Send(game, engine::PointerInput{Phase::Move, id, point});
    }
  }

  void Release() const { Send(game, engine::PointerInput{Phase::Up, id, Position()}); }

 private:
  bool IsDown() const { return GetInput().Pointers().contains(id); }

  Vector2 Position() const {
    if (!IsDown()) throw Error("finger {} is not down", id);
    return GetInput().Pointers().at(id);
  }

  ScriptedGame& game;
  int id;
};

Value Tap(ScriptedGame& game, const Arguments& arguments) {
  const Finger finger = Finger::Free(game);
  finger.Press(arguments[0]);
  finger.Release();
  return {};
}

Value Drag(ScriptedGame& game, const Arguments& arguments) {
  const Finger finger = Finger::Free(game);
  const Vector2 end = PointOf(arguments[1]);
  finger.Press(arguments[0]);
  finger.MoveTo(end, arguments.Number(2, kDragSeconds));
  finger.Release();
  return {};
}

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

Value Wheel(ScriptedGame& game, const Arguments& arguments) {
  Send(game, engine::WheelInput{PointOf(arguments[0]), {0, arguments[1].AsNumber()}});
  return {};
}

/// Of "W" or {"W", "LeftShift"}.
void PushKeys(const Value& names, bool isDown) {
  for (const Value& name : names.IsList() ? names.AsList() : Value::List{names}) {
    const auto found = kKeys.find(name.AsString());
    if (found == kKeys.end()) throw Error("there is no key \"{}\"", name.AsString());
    GetInput().Push(engine::KeyInput{found->second, isDown});
  }
}

Value HoldKeys(ScriptedGame& game, const Arguments& arguments) {
  PushKeys(arguments[0], true);
  game.Wait(arguments.Number(1, ScriptedGame::kFrameSeconds));
  PushKeys(arguments[0], false);
  game.Step();
  return {};
}

Value Type(ScriptedGame& game, const Arguments& arguments) {
  Send(game, engine::TextInput{arguments.Text(0)});
  return {};
}

/// Switches to another window and back.
Value Refocus(ScriptedGame& game, const Arguments&) {
  GetInput().ReleaseAll();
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
    {"wheel", Wheel},
    {"key", HoldKeys},
    {"type", Type},
    {"refocus", Refocus},
});

}  // namespace
}  // namespace drive
