/*
 * Prints log lines to standard error and passes them to listeners, through one shared state built
 * on first use. `Log` prints a line first, then calls the listeners in the order they were
 * constructed.
 */
#include "engine/base/log.h"

#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine {
namespace {

struct LogState {
  LogState() { printer.set_pattern("%H:%M:%S.%e %l: %v"); }

  // Recursive, so that a callback may log again on the same thread without a deadlock. The `_st`
  // sink does no locking itself.
  std::recursive_mutex mutex;
  spdlog::logger printer{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::vector<const LogListener::Callback*> listeners;
};

LogState& State() {
  static LogState state;
  return state;
}

spdlog::level::level_enum PrinterLevel(LogLevel level) {
  if (level == LogLevel::Info) return spdlog::level::info;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
  const std::lock_guard lock(State().mutex);
  State().printer.log(PrinterLevel(level), text);
  for (const auto* listener : State().listeners) (*listener)(level, text);
}

void SetPrintedLogLevel(LogLevel level) { State().printer.set_level(PrinterLevel(level)); }

LogListener::LogListener(Callback callback) : callback(std::move(callback)) {
  const std::lock_guard lock(State().mutex);
  // The list holds an address inside the listener, which stays valid because a listener cannot be
  // copied or moved.
  State().listeners.push_back(&this->callback);
}

LogListener::~LogListener() {
  const std::lock_guard lock(State().mutex);
  std::erase(State().listeners, &callback);
}

}  // namespace engine
