/*
 * Runs one competition at a time, kept in memory and in a file. Calls from outside take the mutex,
 * bring the competition up to the present and then read or change it, so phases move on when
 * somebody asks and not by a timer. The inner `CatchUp`, `Award`, `Standings` and `Write` do not
 * lock and rely on the caller holding the mutex once the object is shared. Ranking takes the lock
 * of one account after another under that mutex, so no caller may come here holding one.
 */
#include "backend/competitions.h"

#include <cmath>

#include "backend/letters.h"
#include "engine/base/error.h"
#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace backend {
namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr std::int64_t kLargestWealth = std::numeric_limits<std::int32_t>::max();
constexpr double kLongestWaitDays = 30;
constexpr size_t kMostRivals = 100;
constexpr double kDaysPerRound = Competition::kWorkDays + Competition::kBreakDays;

// The longest that `Move` lets a phase last from now: 604800 seconds of work, 86400 of break, or
// 2592000 of waiting.
double LengthInSeconds(Competition::Phase phase) {
  switch (phase) {
    case Competition::Phase::InWork:
      return Competition::kWorkDays * 86400;
    case Competition::Phase::Break:
      return Competition::kBreakDays * 86400;
    default:
      return kLongestWaitDays * 86400;
  }
}

}  // namespace

// Keeps references, so the accounts and the ecology have to outlive it. Loading needs no lock, as
// no other thread can know the object yet.
Competitions::Competitions(std::filesystem::path dataFolder, Accounts& accounts, Ecology& ecology)
    : folder(std::move(dataFolder)), accounts(accounts), ecology(ecology) {
  Load();
}

void Competitions::Load() {
  const std::optional<std::string> text = engine::ReadFileIfPresent(File());
  // Set before the file is looked at, so that a missing or damaged one still leaves a usable
  // competition. `isWritten` is set here just for a file that was read; a new competition is
  // written by the next `CatchUp`.
  running = Competition::First(engine::DeviceNow());
  if (!text) return;
  try {
    Competition read = engine::FromJson<Competition>(*text);
    read.StartOfWork();  // Throws for a date that cannot be read.
    running = std::move(read);
    isWritten = true;
  } catch (const engine::Error& error) {
    const std::filesystem::path aside = engine::SetAside(File());
    engine::LogWarning("The competition is damaged ({}); kept as {}, and a new one begins",
                       error.what(), aside.filename().string());
  }
}

engine::Value Competitions::Status() {
  const std::lock_guard lock(mutex);
  const DateTime now = engine::DeviceNow();
  CatchUp(now);
  return running.Status(now);
}

std::vector<Standing> Competitions::Ranking() {
  const std::lock_guard lock(mutex);
  CatchUp(engine::DeviceNow());
  // Once the work is awarded the ranking is frozen; until then it is worked out anew from the
  // states as they are now.
  return running.isAwarded ? running.result : Standings();
}

bool Competitions::Report(const Account& account, std::int64_t amount) {
  const std::lock_guard lock(mutex);
  const DateTime now = engine::DeviceNow();
  // The same `now` serves for catching up and for the phase, so the two cannot disagree at the
  // boundary between rounds.
  CatchUp(now);
  if (running.PhaseAt(now) != Competition::Phase::InWork) return false;

  auto entrant = std::ranges::find(running.entrants, account.number, &Entrant::account);
  if (entrant == running.entrants.end()) {
    // The first report makes the account an entrant, even with an amount of 0. The place in the
    // list is the order of joining, which decides ties.
    entrant = running.entrants.insert(running.entrants.end(), Entrant{.account = account.number});
  }
  entrant->wealth = std::min(entrant->wealth + amount, kLargestWealth);
  Write();
  return true;
}

void Competitions::CatchUp() {
  const std::lock_guard lock(mutex);
  CatchUp(engine::DeviceNow());
}

engine::Value Competitions::Move(Competition::Phase phase, std::optional<double> endsIn) {
  using Phase = Competition::Phase;
  const double length = LengthInSeconds(phase);
  // Rounded up, so 0.2 becomes 1 second. Without a wish, work and break get their full length, but
  // waiting gets one day instead of its 30.
  const double seconds = std::ceil(endsIn.value_or(phase == Phase::AwaitStart ? 86400 : length));
  // Written as a negation so that NaN is refused as well. A longer time would put the start of
  // work, or the start of the break, after now, and the phase would not be the one asked for.
  if (!(seconds > 0 && seconds <= length)) {
    throw engine::Error("the phase can end from 1 to {} seconds from now, not {}", length,
                        endsIn.value_or(0));
  }

  const std::lock_guard lock(mutex);
  const DateTime now = engine::DeviceNow();
  CatchUp(now);
  // An awarded competition cannot run again, so going back to work or to waiting begins the next
  // one, with no entrants. A move to the break keeps it, with its result.
  if (phase != Phase::Break && running.isAwarded) {
    running = running.Next();
    running.createdAt = now.ToIso();
  }
  const TimeSpan work = TimeSpan::FromDays(Competition::kWorkDays);
  const TimeSpan rest = TimeSpan::FromDays(Competition::kBreakDays);
  const DateTime end = now.AddSeconds(seconds);
  // Counts back from the wished end, as all phases hang on the start. Work that ends in an hour
  // began 6 days and 23 hours ago; a break that ends in an hour means that work began 7 days and
  // 23 hours ago.
  const DateTime start = phase == Phase::InWork  ? end - work
                         : phase == Phase::Break ? end - work - rest
                                                 : end;
  running.startWork = start.ToIso();
  // Awards at once when the move has just ended the work. It may find nothing to do, so the new
  // start is written below in any case.
  CatchUp(now);
  Write();
  return running.Status(now);
}

void Competitions::AddRivals(const std::vector<Entrant>& rivals) {
  const std::lock_guard lock(mutex);
  CatchUp(engine::DeviceNow());
  // Rivals are the entrants with account 0. The limit is for the whole competition: with 90 there,
  // 10 more fit and 11 are refused together.
  const auto count = std::ranges::count(running.entrants, 0, &Entrant::account);
  if (static_cast<size_t>(count) + rivals.size() > kMostRivals)
    throw engine::Error("a competition takes at most {} rivals", kMostRivals);
  running.entrants.insert(running.entrants.end(), rivals.begin(), rivals.end());
  Write();
}

void Competitions::CatchUp(DateTime now) {
  const TimeSpan round = TimeSpan::FromDays(kDaysPerRound);
  for (;;) {
    const Competition::Phase phase = running.PhaseAt(now);
    // Relies on Over coming after Break in the enum, so a round whose break has passed unseen is
    // still awarded before it is replaced.
    if (phase >= Competition::Phase::Break && !running.isAwarded) Award(now);
    if (phase != Competition::Phase::Over) break;

    // The rounds that nobody has seen went by empty.
    Competition next = running.Next();
    // Whole rounds of 8 days are skipped in one step. If the next round began 20 days ago, 2 are
    // skipped: its number rises by 2, its start moves by 16 days, and day 4 of its work is
    // running. What is left is shorter than a round, so the loop ends on its second pass.
    const double missed =
        std::floor((now - next.StartOfWork()).TotalSeconds() / round.TotalSeconds());
    if (missed > 0) {
      next.sequence += static_cast<int>(missed);
      next.startWork = next.createdAt =
          next.StartOfWork().AddSeconds(missed * round.TotalSeconds()).ToIso();
    }
    running = std::move(next);
    Write();
  }
  if (!isWritten) Write();
}

void Competitions::Award(DateTime now) {
  running.result = Standings();
  // Marked and written before any letter goes out, so that an interruption or a later `CatchUp`
  // cannot send the letters twice.
  running.isAwarded = true;
  running.lastCalculation = now.ToIso();
  Write();
  for (const Standing& standing : running.result) {
    const int position = std::stoi(standing.rankScore);
    // The rows are in order of position, so the first one beyond the rewards ends the loop.
    if (position > Competition::kRewardedPositions) break;
    const std::optional<Account> account =
        standing.account ? accounts.FindByNumber(standing.account) : std::nullopt;
    // A rival keeps its position, and its prize is not passed on to the player behind it.
    if (!account) continue;
    try {
      accounts.AddWaitingLetter(*account, RewardLetter(position));
    } catch (const engine::Error& error) {
      engine::LogWarning("Account {} gets no reward letter: {}", account->Id(), error.what());
    }
  }
}

std::vector<Standing> Competitions::Standings() {
  std::vector<Standing> standings;
  for (size_t index = 0; index < running.entrants.size(); ++index) {
    const Entrant& entrant = running.entrants[index];
    Standing standing{.wealth = entrant.wealth};
    if (entrant.account == 0) {
      standing.nickname = entrant.nickname;
      standing.ecology = entrant.ecology;
      // Counts all entrants and not just rivals: one that joined third is "rival-3", even if the
      // first two are accounts.
      standing.id = standing.userId = fmt::format("rival-{}", index + 1);
    } else {
      const std::optional<Account> account = accounts.FindByNumber(entrant.account);
      if (!account) continue;
      standing.nickname = account->nickname.empty() ? "Player" : account->nickname;
      standing.id = standing.userId = account->Id();
      standing.account = account->number;
      // Held for this one account and released before the next, so two account locks are never
      // held together here. Without a saved state, ecology stays 0.
      const auto turn = accounts.LockState(*account);
      if (const std::optional<engine::Value> state = accounts.ReadState(*account))
        standing.ecology = ecology.Of(*state);
    }
    standing.score = Score(standing.wealth, standing.ecology);
    standings.push_back(std::move(standing));
  }
  Rank(standings);
  return standings;
}

void Competitions::Write() {
  engine::WriteFileAtomically(File(), engine::ToJson(running));
  // Set after the write, so that if the first one throws, a later `CatchUp` tries again.
  isWritten = true;
}

}  // namespace backend
