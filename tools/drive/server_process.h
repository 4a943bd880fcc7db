#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/fields/value.h"
#include "engine/base/values/date_time.h"
#include "tools/support/child_process.h"

namespace drive {

/// The game server of a journey, over real HTTP, in a process of its own. It keeps its port from
/// one start to the next.
class ServerProcess {
 public:
  /// Gives its address.
  std::string Start(const std::filesystem::path& dataFolder, engine::DateTime clock);
  void Stop() { process.reset(); }
  bool IsRunning() const { return process.has_value(); }

  /// Its clock stands still between these calls.
  void SetClock(engine::DateTime clock);
  // As those of `HttpHost`.
  void Fail(const std::string& call, int times);
  void Stall(const std::string& call);
  void AnswerWith(const std::string& call, const engine::Value& record);

  // As those of `backend::Backend`, at the server's clock.
  engine::Value MoveCompetition(const engine::Value& request);
  void PlantLetter(const std::string& login, const engine::Value& letter);
  void AddRivals(const engine::Value& rivals);
  engine::Value Ranking();

 private:
  /// Gives what the server answers. Throws what it gives as an error.
  engine::Value Command(const engine::Value& command);

  std::optional<tools::ChildProcess> process;
  int port = 0;
};

}  // namespace drive
