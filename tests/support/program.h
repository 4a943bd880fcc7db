#pragma once

// For tests whose target uses tool_support and depends on the program.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "tools/support/child_process.h"

namespace tests {

/// One of this build's programs.
inline std::filesystem::path Program(const std::string& name) {
  return engine::ProgramFolder() / "../../bin" / name;
}

struct Ending {
  int exitCode = 0;
  std::vector<std::string> lines;  ///< Of standard output and error.
};

inline Ending AwaitEnding(tools::ChildProcess& process) {
  Ending ending;
  while (const auto line = process.GetChannel().ReadLine()) ending.lines.push_back(*line);
  ending.exitCode = process.Wait();
  return ending;
}

}  // namespace tests
