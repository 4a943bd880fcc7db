/*
 * Appends entries as single lines of JSON and reads them back, keeping at most one older journal
 * beside the current one.
 */
#include "engine/platform/services/journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr std::uintmax_t kLargestJournal = 1 << 20;  // Bytes.

}  // namespace

void AppendToJournal(const std::filesystem::path& file, const Value& entry) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // A missing file sets `error`, and its size then reads as the largest number there is, so
  // `error` must be checked first. The size is taken before the new line is added, so a journal
  // may end up somewhat over the limit.
  if (!error && size > kLargestJournal)
    std::filesystem::rename(file, file.string() + ".old", error);

  // What the player did is theirs alone to read, also in a journal that an older version made.
  const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  const std::string line = entry.ToJson() + '\n';
  // A line written only in part counts as a failure too.
  const bool isWritten = descriptor >= 0 && fchmod(descriptor, 0600) == 0 &&
                         write(descriptor, line.data(), line.size()) == std::ssize(line);
  if (descriptor >= 0) close(descriptor);
  if (!isWritten) LogWarning("Cannot write to {}", file.string());
}

Value::List ReadJournal(const std::filesystem::path& file) {
  Value::List entries;
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) entries.push_back(Value::Parse(line));
  return entries;
}

}  // namespace engine
