#pragma once

#include <filesystem>

#include "engine/base/objects/object.h"

namespace content {

struct Folders {
  std::filesystem::path source;
  std::filesystem::path output;  ///< For the packs and the catalogue.
  std::filesystem::path cache;
  /// The game's code, whose string literals count as string keys that it uses. Without it, no key
  /// is reported as unused.
  std::filesystem::path code;
};

struct CompileResult {
  engine::Problems problems;  ///< Each names its file. With any, nothing has been written.
  engine::Problems warnings;  ///< Each names its file. They fail nothing.
  int jobsRun = 0;            ///< Scripts, imports, recipes and bakes that were not in the cache.
};

/// Compiles, bakes, checks and packs the content. It makes worlds of its own, so none may exist.
CompileResult Compile(const Folders& folders);

}  // namespace content
