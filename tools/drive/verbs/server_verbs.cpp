// A game server over real HTTP, in place of the built-in one.

#include "backend/backend.h"
#include "engine/base/values/math.h"
#include "engine/platform/files.h"
#include "tools/drive/journey.h"

namespace drive {
namespace {

using engine::Value;

std::filesystem::path ServerFolder(Journey& journey) {
  return journey.NextLaunch().options.dataFolder / "server";
}

/// Each later start of the game uses this server, even while it is stopped.
Value Start(Journey& journey, const Arguments&) {
  journey.NextLaunch().options.server =
      journey.Server().Start(ServerFolder(journey), journey.Clock());
  return {};
}

Value Stop(Journey& journey, const Arguments&) {
  journey.Server().Stop();
  return {};
}

/// server.fail("POST /api/public/states", 3): any part of the method and path will do.
Value Fail(Journey& journey, const Arguments& arguments) {
  journey.Server().Fail(arguments.Text(0), engine::ToInt(arguments.Number(1, 1)));
  return {};
}

/// Leaves such requests unanswered; without an argument, answers them after all.
Value Stall(Journey& journey, const Arguments& arguments) {
  journey.Server().Stall(arguments[0].IsNull() ? "" : arguments.Text(0));
  return {};
}

/// server.answer("GET /api/public/leaderboards", record): the next such request is answered with
/// that record, as a server gone wrong might, and the server's own answer is not made.
Value Answer(Journey& journey, const Arguments& arguments) {
  journey.Server().AnswerWith(arguments.Text(0), arguments[1]);
  return {};
}

/// The save that the server holds for a login, "google" unless one is given; nil if it has none.
Value State(Journey& journey, const Arguments& arguments) {
  backend::Accounts accounts(ServerFolder(journey));
  const std::optional<backend::Account> account =
      accounts.FindByLogin(arguments[0].IsNull() ? "google" : arguments.Text(0));
  return account ? accounts.ReadState(*account).value_or(Value()) : Value();
}

/// Deletes the save that the server holds for a login, "google" unless one is given, as another
/// device of that account may.
Value DeleteState(Journey& journey, const Arguments& arguments) {
  backend::Accounts accounts(ServerFolder(journey));
  const std::string login = arguments[0].IsNull() ? "google" : arguments.Text(0);
  const std::optional<backend::Account> account = accounts.FindByLogin(login);
  if (!account) throw engine::Error("the server has no account \"{}\"", login);
  accounts.DeleteState(*account);
  return {};
}

/// Serves that record as the version file; without one, the server's own again.
Value Version(Journey& journey, const Arguments& arguments) {
  const std::filesystem::path file = ServerFolder(journey) / backend::Backend::kVersionFile;
  std::filesystem::remove(file);
  if (!arguments[0].IsNull()) engine::WriteFileAtomically(file, arguments[0].ToJson());
  return {};
}

/// The server's clock, which stands still between commands, is the game's now.
ServerProcess& InStep(Journey& journey) {
  journey.Server().SetClock(journey.Clock());
  return journey.Server();
}

/// server.competition { phase = "break", ends_in = 60 }: moves the running competition so that the
/// phase is on now and ends so many seconds later, by default after its whole length. Ending the
/// work makes its reward letters. Gives the status that the game reads.
Value Competition(Journey& journey, const Arguments& arguments) {
  const Value& wanted = arguments[0];
  Value request = Value::Members{{"phase", wanted["phase"]}};
  if (!wanted["ends_in"].IsNull()) request.Set("endsIn", wanted["ends_in"]);
  return InStep(journey).MoveCompetition(request);
}

/// server.letter("google", { text = "KEY", items = { ... } }): leaves a letter waiting on that
/// account, which the game finds in its mail at its next read of the state.
Value Letter(Journey& journey, const Arguments& arguments) {
  InStep(journey).PlantLetter(arguments.Text(0), arguments[1]);
  return {};
}

/// server.rivals { { nickname = "Ada", wealth = 500, ecology = 80 }, ... }: other players' rows in
/// the running competition's ranking.
Value Rivals(Journey& journey, const Arguments& arguments) {
  InStep(journey).AddRivals(arguments[0]);
  return {};
}

/// The ranking as the server would answer it now.
Value Ranking(Journey& journey, const Arguments&) { return InStep(journey).Ranking(); }

const bool kIsAdded = AddScriptVerbs({
    {"server.start", Start},
    {"server.stop", Stop},
    {"server.fail", Fail},
    {"server.stall", Stall},
    {"server.answer", Answer},
    {"server.state", State},
    {"server.delete_state", DeleteState},
    {"server.version", Version},
    {"server.competition", Competition},
    {"server.letter", Letter},
    {"server.rivals", Rivals},
    {"server.ranking", Ranking},
});

}  // namespace
}  // namespace drive
