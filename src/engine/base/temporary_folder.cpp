/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "engine/base/temporary_folder.h"

#include <cstdlib>

#include "engine/base/error.h"

namespace engine {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "vireluna-XXXXXX";
  // `mkdtemp` writes the chosen name over the X's in place.
  if (!mkdtemp(pattern.data())) throw Error("cannot make {}", pattern);
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace engine
