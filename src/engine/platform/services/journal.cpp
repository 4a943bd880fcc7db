#include "engine/platform/services/journal.h"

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
  if (!error && size > kLargestJournal)
    std::filesystem::rename(file, file.string() + ".old", error);

  std::ofstream stream(file, std::ios::app);
  stream << entry.ToJson() << std::endl;
  if (!stream) LogWarning("Cannot write to {}", file.string());
}

Value::List ReadJournal(const std::filesystem::path& file) {
  Value::List entries;
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) entries.push_back(Value::Parse(line));
  return entries;
}

}  // namespace engine
