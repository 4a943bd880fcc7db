/*
 * Carries the clock, the seed, the log and the expected errors across several runs of the game.
 * Log lines arrive through `Hear` while a reply is being read; it only notes an unexpected error,
 * and the methods here throw it afterwards with `ThrowUnexpectedError`.
 */
#include "tools/drive/journey.h"

#include "engine/base/error.h"

namespace drive {

void Journey::StartGame() {
  if (game) throw engine::Error("the game is running already");
  // The server's clock stands still between commands, so it is brought up to the game's before
  // each run.
  if (server.IsRunning()) server.SetClock(next.clock);
  game.emplace(next, std::bind_front(&Journey::Hear, this));
  ThrowUnexpectedError();
  // Each run is a new process that knows nothing of the limit set in an earlier one.
  if (busySeconds > 0) Call("expect_busy", {.values = {busySeconds}});
}

void Journey::ExpectBusy(double seconds) {
  busySeconds = seconds;
  if (game) Call("expect_busy", {.values = {seconds}});
}

void Journey::QuitGame() {
  if (!game) return;
  game->Quit();
  Forget();
}

void Journey::KillGame() {
  if (!game) throw engine::Error("the game is not running");
  game->Kill();
  Forget();
}

void Journey::Forget() {
  // Has to come before the reset, as the clock is read from the game.
  next.clock = game->Clock();
  next.seed = engine::SaturatedSum(next.seed, 1);  // Or each run would roll the same dice.
  game.reset();
  ThrowUnexpectedError();
}

engine::Value Journey::Call(const std::string& verb, const Arguments& arguments) {
  if (!game) throw engine::Error("the game is not running; begin with start {{}}");
  engine::Value result = game->Call(verb, arguments);
  ThrowUnexpectedError();
  return result;
}

void Journey::Finish() {
  // What the player was left looking at shows no key in place of a text either.
  if (game) Call("check_keys", {});
  QuitGame();
  ThrowUnexpectedError();
  for (const auto& [text, hasCome] : expectedErrors) {
    if (!hasCome) throw engine::Error("the expected error \"{}\" never came", text);
  }
}

void Journey::Hear(engine::LogLevel level, std::string_view text) {
  log.append(text).push_back('\n');
  if (level != engine::LogLevel::Error) return;

  bool isExpected = false;
  // Goes on after a match, since one line can meet several expectations: "save failed" answers
  // both "save" and "failed".
  for (auto& [expected, hasCome] : expectedErrors) {
    if (text.find(expected) != text.npos) isExpected = hasCome = true;
  }
  // Nothing clears it again, so every later check throws the same first error.
  if (!isExpected && !unexpectedError) unexpectedError = text;
}

void Journey::ThrowUnexpectedError() const {
  if (unexpectedError) throw engine::Error("the game logged an error: {}", *unexpectedError);
}

}  // namespace drive
