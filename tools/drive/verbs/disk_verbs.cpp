// A disk that fills up and empties again, for the game's process alone.

#include <sys/resource.h>

#include <csignal>

#include "engine/base/error.h"
#include "tools/drive/verb.h"

namespace drive {
namespace {

using engine::Value;

/// Sets the largest file that the game may write. Past it, a write fails as on a full disk.
void LimitFiles(rlim_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw engine::Error("the size of files is not limited");
}

/// From now on only files of a few bytes can be written.
Value Fill(tools::ScriptedGame&, const Arguments&) {
  // Otherwise the write that passes the limit ends the process.
  std::signal(SIGXFSZ, SIG_IGN);
  LimitFiles(16);
  return {};
}

Value Free(tools::ScriptedGame&, const Arguments&) {
  LimitFiles(RLIM_INFINITY);
  return {};
}

const bool kIsAdded = AddGameVerbs({{"disk.fill", Fill}, {"disk.free", Free}});

}  // namespace
}  // namespace drive
