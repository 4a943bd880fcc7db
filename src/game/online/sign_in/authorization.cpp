/*
 * Carries the outcome of an attempt to the manager's signal, as an account or as null for a
 * failure, and dates new accounts by calendar months.
 */
#include "game/online/sign_in/authorization.h"

#include "engine/base/log.h"
#include "game/online/sign_in/authorization_manager.h"

namespace online {
namespace {

constexpr int kAccountMonths = 6;
constexpr int kGuestMonths = 12;

/// The same day and time that many months on, or the last day of that month if it is shorter.
engine::DateTime MonthsFromNow(int months) {
  constexpr int kShortestMonth = 28;
  const engine::DateTime now = engine::DeviceNow();
  // Counted from 0, so that the division carries the year: October and 6 months give 9 + 6 = 15,
  // which is month 15 % 12 + 1 = 4 of the next year.
  const int month = now.Month() - 1 + months;
  // From 31 August, 6 months on, this tries 31, 30 and 29 February and ends at the 28th, or at the
  // 29th in a leap year.
  for (int day = now.Day(); day >= std::min(now.Day(), kShortestMonth); --day) {
    const auto date = engine::DateTime::From(now.Year() + month / 12, month % 12 + 1, day);
    if (date) return *date + now.TimeOfDay();
  }
  return now;
}

}  // namespace

void Authorization::Report(const AuthorizationAccount& account) {
  // Followers get a pointer to the caller's account, so one that needs it later must copy it.
  AuthorizationManager::Instance()->OnSignInSuccess(&account);
}

void Authorization::ReportFailure() { AuthorizationManager::Instance()->OnSignInSuccess(nullptr); }

void Authorization::ReportNew(std::string name, std::string token) const {
  Report({type, std::move(name), std::move(token), MonthsFromNow(kAccountMonths)});
}

void Authorization::Attempt(const std::function<void()>& step) {
  // This covers only the step itself. A callback that runs later needs an `Attempt` of its own.
  try {
    step();
  } catch (const std::exception& failure) {
    engine::LogError("{}", failure.what());
    ReportFailure();
  }
}

void GuestAuthorization::SignIn() { Report({type, "Player", "0", MonthsFromNow(kGuestMonths)}); }

}  // namespace online
