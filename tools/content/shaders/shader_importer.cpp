// Turns a .glsl file into a Shader or a ComputeShader, with its includes put in.

#include <filesystem>
#include <regex>
#include <sstream>

#include "engine/base/error.h"
#include "tools/content/steps.h"

namespace content {
namespace {

constexpr int kMaxIncludeDepth = 16;

/// The line marks make the driver report an error as "depth of the include:line in that file".
std::string Expanded(Job& job, const std::filesystem::path& path, int depth) {
  static const std::regex kInclude(R"re(\s*#include\s+"([^"]+)"\s*)re");
  if (depth > kMaxIncludeDepth) throw engine::Error("{} includes itself", path.string());

  std::istringstream lines(job.ReadSource(path.string()));
  std::string text;
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    std::smatch match;
    if (!std::regex_match(line, match, kInclude)) {
      text += line + "\n";
      continue;
    }
    const std::filesystem::path included = (path.parent_path() / match.str(1)).lexically_normal();
    text += fmt::format("#line 1 {}\n{}#line {} {}\n", depth + 1,
                        Expanded(job, included, depth + 1), number + 1, depth);
  }
  return text;
}

void ImportShader(Job& job, const std::string& path) {
  const std::string source = Expanded(job, path, 0);
  const bool hasKernels = source.find("#pragma kernel ") != std::string::npos;
  job.AddAsset(job.Name(),
               engine::Value::Members{{"$type", hasKernels ? "ComputeShader" : "Shader"},
                                      {"source", source}});
}

}  // namespace

CONTENT_IMPORTER(".glsl", ImportShader);

}  // namespace content
