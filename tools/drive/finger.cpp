/*
 * Plays touches by pushing pointer events into the engine's input and stepping the game so that it
 * sees them. A finger holds only its game and its id; whether it is down, and where, is read from
 * the input each time.
 */
#include "tools/drive/finger.h"

#include "tools/drive/targets.h"
#include "tools/support/scripted_game.h"

namespace drive {

using engine::Error;
using engine::PointerInput;
using engine::Vector2;
using tools::ScriptedGame;

void Send(ScriptedGame& game, engine::InputEvent event) {
  if (game.HasQuit()) throw Error("the game has quit");
  engine::GetInput().Push(std::move(event));
  game.Step();
}

Finger Finger::Named(ScriptedGame& game, const engine::Value& id) {
  return {game, id.IsNull() ? 0 : engine::ToInt(id.AsNumber())};
}

Finger Finger::Free(ScriptedGame& game) {
  // With fingers 0 and 1 down, this gives 2.
  Finger finger(game, 0);
  while (finger.IsDown()) ++finger.id;
  return finger;
}

void Finger::Press(const engine::Value& target) const {
  if (IsDown()) throw Error("finger {} is down already", id);
  // The target is resolved before anything is sent, so a bad target throws with the finger still
  // up.
  Send(game, PointerInput{PointerInput::Phase::Down, id, PressablePointOf(target)});
}

void Finger::MoveTo(Vector2 end, double seconds) const {
  const Vector2 start = Position();
  const int frames = std::max(1, engine::RoundToInt(seconds / ScriptedGame::kFrameSeconds));
  for (int frame = 1; frame <= frames; ++frame) {
    // Over 4 frames the points lie at 1/4, 1/2, 3/4 and the end itself; the start is not sent
    // again.
    const Vector2 point = engine::Lerp(start, end, static_cast<float>(frame) / frames);
    Send(game, PointerInput{PointerInput::Phase::Move, id, point});
  }
}

void Finger::Release() const { Send(game, PointerInput{PointerInput::Phase::Up, id, Position()}); }

void Finger::ReleaseAll(ScriptedGame& game) {
  // Walks a copy of the pointers, since the input is being pushed to within the loop.
  for (const auto& [id, position] : std::map(engine::GetInput().Pointers())) {
    engine::GetInput().Push(PointerInput{PointerInput::Phase::Up, id, position});
  }
  game.Step();
}

Vector2 Finger::Position() const {
  if (!IsDown()) throw Error("finger {} is not down", id);
  return engine::GetInput().Pointers().at(id);
}

}  // namespace drive
