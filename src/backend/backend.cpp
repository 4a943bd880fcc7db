/*
 * Answers the game's HTTP requests from accounts, the running competition and the content folder.
 * A request is matched on its method and path; calls that need an account then look one up by
 * token and go on to a second table of calls. Handlers throw a `Refusal` for what the client did
 * wrong, and `Answer` turns it into a status and a JSON error, while other exceptions become a
 * 500. Work on a saved state is done while holding that account's lock from `LockState`. The
 * competition's own mutex has to be taken before such a lock, not after it.
 */
#include "backend/backend.h"

#include <cmath>

#include "backend/letters.h"
#include "backend/patch.h"
#include "engine/assets/catalogue.h"
#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/window/application.h"

namespace backend {
namespace {

using engine::HttpResponse;
using engine::Value;

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr int kServerError = 500;

// A whole day in the game passes in two real hours: 24 / 12.
constexpr double kGameSecondsPerSecond = 12;
constexpr size_t kLongestName = 256;  ///< Bytes of a login, a nickname or a secret.
constexpr size_t kLongestRivalName = 64;
constexpr std::int64_t kLargestAmount = 1'000'000;  ///< Of gold in one report.
constexpr double kLargestWealth = 1'000'000'000;

/// A request that is turned down.
struct Refusal {
  // The HTTP status to answer with. The type has no base class, so a handler for `std::exception`
  // does not catch it and `Answer` needs one for each.
  int status;
  std::string reason;
};

HttpResponse Json(Value::Members members, int status = kOk) {
  return {status, Value(std::move(members)).ToJson()};
}

/// Runs `read` on what a client has sent: any error in it is the client's.
template <class Read>
auto FromClient(Read read) {
  // Just `engine::Error` is translated. Calls to the stores stay outside of `read`, so that a
  // failure of the server's own files is not blamed on the client and ends as a 500.
  try {
    return read();
  } catch (const engine::Error& error) {
    throw Refusal{kBadRequest, error.what()};
  }
}

// Gives 400 for a member that is no text or is longer than 256 bytes. An empty text passes, so a
// caller that cannot take one has to check for it.
std::string NameIn(const Value& body, std::string_view member) {
  std::string name = FromClient([&] { return body[member].AsString(); });
  if (name.size() > kLongestName)
    throw Refusal{kBadRequest, fmt::format("the {} is too long", member)};
  return name;
}

/// A whole number from 0 to `largest`, or nothing.
std::optional<std::int64_t> WholeNumber(const Value& value, double largest) {
  // The range is tested before `AsInteger`, so that the conversion cannot overflow. With a largest
  // value of 1000000, both 0 and 1000000 pass, while -1, 2.5 and 1000001 give nothing; so does
  // NaN, which is unequal even to its own floor.
  if (!value.IsNumber()) return std::nullopt;
  const double number = value.AsNumber();
  if (number < 0 || number > largest || number != std::floor(number)) return std::nullopt;
  return value.AsInteger();
}

Value RankingJson(const std::vector<Standing>& standings) {
  // Goes through text so that `Standing::Describe` alone decides which members a row has and what
  // they are called.
  return Value::Parse(engine::ToJson(standings));
}

std::string_view PathOf(std::string_view url) {
  if (url.starts_with('/')) return url;
  const size_t host = url.find("://");
  const size_t path = host == url.npos ? url.npos : url.find('/', host + 3);
  return path == url.npos ? "/" : url.substr(path);
}

// What follows "Bearer " in the header, so "Bearer abc" gives "abc"; empty without the header or
// with another scheme. The result points into the request.
std::string_view BearerToken(const engine::HttpRequest& request) {
  constexpr std::string_view kScheme = "Bearer ";
  const auto header = request.headers.find("Authorization");
  if (header == request.headers.end() || !header->second.starts_with(kScheme)) return {};
  return std::string_view(header->second).substr(kScheme.size());
}

}  // namespace

// The stores are built from the member `settings`, as `wanted` has been moved from by then. This
// relies on `settings` being declared before `stores` in the class.
Backend::Backend(Settings wanted) : settings(std::move(wanted)) {}

HttpResponse Backend::Answer(const engine::HttpRequest& request) {
  try {
    return Route(request);
  } catch (const Refusal& refusal) {
    // The reason goes to the client as it stands, so it should name nothing internal. The handler
    // below logs the details and sends a fixed text instead.
    return Json({{"error", refusal.reason}}, refusal.status);
  } catch (const std::exception& failure) {
    engine::LogError("The backend failed: {}", failure.what());
    return Json({{"error", "the server failed"}}, kServerError);
  }
}

HttpResponse Backend::Route(const engine::HttpRequest& request) {
  constexpr std::string_view kContent = "GET /content/";
  // Before anything reads it, and before the account's turn.
  if (request.body.size() > LargestBody()) return RefuseLargeBody();

  const std::string_view path = PathOf(request.url);
  // Method and path are compared as one text, such as "GET /api/times", so a known path with
  // another method falls through to the refusals below.
  const std::string call = fmt::format("{} {}", request.method, path);

  if (call == "GET /api/times") return Times();
  if (call == "POST /api/sign-in") return SignIn(request.body);
  if (call == fmt::format("GET /fenwick-game/Assets/{}", kVersionFile)) return VersionFile();
  // The temporary that `substr` makes lives until the call has returned, which is long enough for
  // the view that `ContentFile` takes.
  if (call.starts_with(kContent)) return ContentFile(call.substr(kContent.size()));
  // Shared by all players: a token, if any, is not looked at.
  if (call == "GET /api/public/leaderboards") return {kOk, stores->competitions.Status().ToJson()};
  if (call == "GET /api/public/competitions")
    return Json({{"statisticCompetition", RankingJson(stores->competitions.Ranking())}});
  // Comes before the token check, so an unknown path elsewhere gets 404 with or without a token.
  // Under "/api/public/" a missing token gives 401 first, and an unknown call is found out later,
  // in `AnswerPlayer`.
  if (!path.starts_with("/api/public/")) throw Refusal{kNotFound, "no such call"};

  const std::optional<Account> account = stores->accounts.FindByToken(BearerToken(request));
  if (!account) throw Refusal{kUnauthorized, "no valid token"};
  return AnswerPlayer(call, *account, request.body);
}

HttpResponse Backend::AnswerPlayer(std::string_view call, const Account& account,
                                   const std::string& body) {
  if (call == "GET /api/public/states") return ReadState(account);
  if (call == "POST /api/public/states") return ReplaceState(account, body);
  if (call == "POST /api/public/states/parts") return PatchState(account, body);
  if (call == "POST /api/public/states/competitions") return ReportAmount(account, body);
  if (call == "DELETE /api/public/states") {
    // Has to be a named variable: the lock is held until the end of the block, and so covers the
    // removal.
    const auto turn = stores->accounts.LockState(account);
    stores->accounts.DeleteState(account);
    return Json({});
  }
  if (call == "GET /api/public/users/profile") {
    return Json({{"id", account.Id()}, {"nickname", account.nickname}});
  }
  if (call == "PATCH /api/public/users/profile") {
    // An empty nickname is passed on too; `Competitions::Standings` shows an account that has none
    // as "Player".
    stores->accounts.SetNickname(
        account, NameIn(FromClient([&] { return Value::Parse(body); }), "nickname"));
    return Json({});
  }
  throw Refusal{kNotFound, "no such call"};
}

HttpResponse Backend::RefuseLargeBody() const {
  return Json({{"error", fmt::format("a request may have at most {} bytes", LargestBody())}},
              kTooLarge);
}

HttpResponse Backend::Times() const {
  const engine::DateTime now = engine::DeviceNow();
  // The game's clock starts at `timeOfDay` on the date of the start and runs twelve times as fast.
  // From 13:00, ten real minutes are 7200 game seconds, which gives 15:00; after 55 real minutes
  // the game passes midnight and its date moves on. `serverTime` stays at the real pace.
  const double gameSeconds = (now - startedAt).TotalSeconds() * kGameSecondsPerSecond;
  const engine::DateTime gameTime = (startedAt.Date() + settings.timeOfDay).AddSeconds(gameSeconds);
  return Json({{"gameTime", gameTime.ToIso()}, {"serverTime", now.ToIso()}});
}

HttpResponse Backend::SignIn(const std::string& body) {
  const Value request = FromClient([&] { return Value::Parse(body); });
  // Tells a secret that was left out, which is allowed, from one that was sent empty, which gets
  // 400.
  const bool hasSecret = !request["secret"].IsNull();
  const std::string secret = hasSecret ? NameIn(request, "secret") : "";
  if (hasSecret && secret.empty()) throw Refusal{kBadRequest, "the secret is empty"};

  const std::optional<std::string> token =
      stores->accounts.SignIn(NameIn(request, "login"), secret);
  if (!token) throw Refusal{kForbidden, "the account belongs to another device"};
  return Json({{"token", *token}});
}

HttpResponse Backend::ReadState(const Account& account) {
  // Before the account's turn, which the reward letters of ended work take.
  stores->competitions.CatchUp();
  // Taking this lock before `CatchUp` could deadlock: ranking takes account locks while it holds
  // the competition's mutex, so one thread could hold the lock and wait for the mutex while
  // another does the reverse. Catching up first also means that a letter made just now is
  // delivered by this same read.
  const auto turn = stores->accounts.LockState(account);
  std::optional<Value> state = stores->accounts.ReadState(account);
  if (!state) return Json({});
  // Changes `state` in place when letters are delivered, so the answer below shows the same mail
  // as the stored state.
  DeliverLetters(account, *state);
  return Json({{"id", account.Id()}, {"data", *state}, {"createdAt", account.createdAt}});
}

void Backend::DeliverLetters(const Account& account, Value& state) {
  const Value::List letters = stores->accounts.WaitingLetters(account);
  if (letters.empty()) return;
  // Works on a copy, so that when the letters do not fit, the caller still answers with the state
  // as it was stored.
  Value delivered = state;
  if (!AppendLetters(delivered, letters)) {
    engine::LogWarning("The mail of account {} has a shape that takes no letters; {} wait",
                       account.Id(), letters.size());
    return;
  }
  try {
    WriteState(account, delivered);
  } catch (const Refusal& refusal) {
    engine::LogWarning("The letters of account {} wait: {}", account.Id(), refusal.reason);
    return;
  }
  // Cleared after the state is written, so that a failed write loses no letters.
  stores->accounts.SetWaitingLetters(account, {});
  state = std::move(delivered);
}

HttpResponse Backend::ReplaceState(const Account& account, const std::string& body) {
  // As a patch of the whole state, so that the same shapes are refused.
  Value state = Value::Members{};
  // Parsing and patching need nothing that is stored, so they are done before the lock is taken.
  // Bad JSON and a refused shape both give 400 and leave the old state as it was.
  FromClient([&] {
    const Value entry =
        Value::Members{{"path", ""}, {"type", "object"}, {"data", Value::Parse(body)}};
    ApplyPatch(state, Value::Members{{"data", Value::List{entry}}});
  });
  const auto turn = stores->accounts.LockState(account);
  WriteState(account, state);
  return Json({});
}

HttpResponse Backend::PatchState(const Account& account, const std::string& body) {
  const Value patch = FromClient([&] { return Value::Parse(body); });
  // Held from the read to the write: otherwise two patches of one account could start from the
  // same state, and the later write would undo the earlier one.
  const auto turn = stores->accounts.LockState(account);
  std::optional<Value> state = stores->accounts.ReadState(account);
  if (!state) throw Refusal{kBadRequest, "there is no state to patch"};
  // Patches a local copy, so a patch that fails halfway changes nothing in the store.
  FromClient([&] { ApplyPatch(*state, patch); });
  WriteState(account, *state);
  return Json({});
}

HttpResponse Backend::ReportAmount(const Account& account, const std::string& body) {
  const Value request = FromClient([&] { return Value::Parse(body); });
  const std::optional<std::int64_t> amount =
      WholeNumber(request["amountMoney"], static_cast<double>(kLargestAmount));
  if (!amount) {
    throw Refusal{kBadRequest,
                  fmt::format("amountMoney is to be a whole number from 0 to {}", kLargestAmount)};
  }
  // "counted" is false when no work is running; that is an ordinary answer and not an error.
  return Json({{"counted", stores->competitions.Report(account, *amount)}});
}

Value Backend::MoveCompetition(const Value& request) {
  const Value& name = request["phase"];
  // A phase that is no text is treated like an unknown name, so both end in the same error.
  const std::optional<Competition::Phase> phase =
      name.IsString() ? PhaseNamed(name.AsString()) : std::nullopt;
  if (!phase) throw engine::Error("the phase is \"in-work\", \"break\" or \"await-start\"");
  const Value& endsIn = request["endsIn"];
  if (!endsIn.IsNull() && !endsIn.IsNumber()) throw engine::Error("endsIn is a number of seconds");
  // Without "endsIn", `Move` picks the length itself, depending on the phase.
  return stores->competitions.Move(
      *phase, endsIn.IsNull() ? std::nullopt : std::optional(endsIn.AsNumber()));
}

void Backend::PlantLetter(std::string_view login, const Value& letter) {
  if (login.empty() || login.size() > kLongestName) throw engine::Error("no such login");
  // The letter is checked before `FindOrAdd`, so that a bad one leaves no new account behind.
  Value checked = CheckedLetter(letter);
  stores->accounts.AddWaitingLetter(stores->accounts.FindOrAdd(login), std::move(checked));
}

void Backend::AddRivals(const Value& rivals) {
  // All rivals are checked before the first is handed over, so one bad entry means that none is
  // added.
  std::vector<Entrant> entrants;
  for (const Value& rival : rivals.AsList()) {
    const Value& nickname = rival["nickname"];
    if (!nickname.IsString() || nickname.AsString().empty() ||
        nickname.AsString().size() > kLongestRivalName) {
      throw engine::Error("a rival needs a nickname of 1 to {} bytes", kLongestRivalName);
    }
    const std::optional<std::int64_t> wealth =
        rival["wealth"].IsNull() ? 0 : WholeNumber(rival["wealth"], kLargestWealth);
    const Value& ecology = rival["ecology"];
    const bool isEcology = ecology.IsNull() || (ecology.IsNumber() && ecology.AsNumber() >= 0 &&
                                                ecology.AsNumber() <= 100);
    if (!wealth || !isEcology)
      throw engine::Error("{}: wealth is whole gold, ecology from 0 to 100", nickname.AsString());
    entrants.push_back({.nickname = nickname.AsString(),
                        .wealth = *wealth,
                        .ecology = ecology.IsNull() ? 0 : ecology.AsNumber()});
  }
  stores->competitions.AddRivals(entrants);
}

Value Backend::Ranking() { return RankingJson(stores->competitions.Ranking()); }

void Backend::WriteState(const Account& account, const Value& state) const {
  // The limit is on the JSON as it is stored, so even a small patch can be refused when the state
  // it grows is nearly full. Callers hold the account's lock.
  const std::string json = state.ToJson();
  if (json.size() > settings.largestState) {
    throw Refusal{kTooLarge, fmt::format("the state would have {} bytes, and may have at most {}",
                                         json.size(), settings.largestState)};
  }
  stores->accounts.WriteState(account, json);
}

HttpResponse Backend::VersionFile() const {
  // Read at each request, so a file that is put there or changed takes effect without a restart.
  if (auto text = engine::ReadFileIfPresent(settings.dataFolder / kVersionFile))
    return {kOk, *text};
  return Json({{"currentVersion", engine::Application::Version()},
               {"enadledVersion", Value::List()},
               {"debugVersion", Value::List()},
               {"updatetedIOS", false},
               {"updatetedAndroid", false}});
}

HttpResponse Backend::ContentFile(std::string_view name) const {
  // Also read at each request, so that the catalogue and the packs found through it follow the
  // folder as it is now.
  const std::string catalogue =
      engine::ReadFile(settings.contentFolder / engine::Catalogue::kFileName);
  if (name == engine::Catalogue::kFileName) return {kOk, catalogue};

  for (const engine::PackInfo& pack : engine::Catalogue::Parse(catalogue).packs) {
    // The asked name is just compared with the names in the catalogue, and the path is built from
    // the catalogue's own. A file that lies in the folder but is not listed gets 404.
    if (name == pack.FileName())
      return {kOk, engine::ReadFile(settings.contentFolder / pack.FileName())};
  }
  throw Refusal{kNotFound, "no such file"};
}

}  // namespace backend
