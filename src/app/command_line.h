#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/values/date_time.h"
#include "engine/base/values/math.h"

namespace CLI {
class App;
}

namespace app {

/// The options of one of our programs, and the manners they share: `--help`, `--version`, and one
/// line on standard error with a non-zero exit for whatever goes wrong.
class CommandLine {
 public:
  /// Takes an option's text, and throws to refuse it.
  using Reader = std::function<void(const std::string&)>;

  CommandLine(const std::string& program, const std::string& description);
  ~CommandLine();

  /// A name without dashes is an argument that must be given.
  void Add(const std::string& name, const std::string& placeholder, const std::string& help,
           Reader reader);
  void AddFlag(const std::string& name, const std::string& help, bool& flag);

  /// Reads the arguments, then runs `program`. Returns the exit code.
  int Run(int argc, char** argv, const std::function<void()>& program);

 private:
  std::unique_ptr<CLI::App> parser;
};

/// Throws unless all of `text` is a whole number within the bounds.
int ReadNumber(const std::string& text, int min, int max);

/// Reads a size in pixels, such as "1280x720".
engine::Vector2Int ReadSize(const std::string& text);

/// Throws unless `text` is a date and time in ISO form.
engine::DateTime ReadTime(const std::string& text);

}  // namespace app
